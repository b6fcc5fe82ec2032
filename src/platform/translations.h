#pragma once
// The app's own texts in English and Vietnamese, looked up by text id ("NeedLogin"): the ones the
// controllers show (notices, prompts). QML asks Qt for its texts itself (qsTrId).
#include <QString>

namespace md {

enum class Language { English, Vietnamese };

class ITranslations {
public:
    virtual ~ITranslations() = default;
    // The text of `id` in the current language; the id itself when the language lacks it.
    virtual QString text(const char* id) const = 0;
    virtual void setLanguage(Language language) = 0;
    virtual Language language() const = 0;
};

}  // namespace md
