#pragma once
// Two-language text table: "English" and "VietNamese".
#include <QString>

namespace md {

class ITextTable {
public:
    virtual ~ITextTable() = default;
    virtual QString text(const QString& key) const = 0;  // the key itself when missing
    virtual void setLanguage(const QString& language) = 0;
    virtual QString language() const = 0;
};

}  // namespace md
