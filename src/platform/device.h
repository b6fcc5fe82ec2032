#pragma once
#include <QString>

namespace md {

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual QString uniqueId() const = 0;       // empty when the platform has none
    virtual bool integrityFlagged() const = 0;  // rooted / tampered device
    virtual void openUrl(const QString& url) = 0;
    virtual void quit() = 0;
    virtual void setTimeScale(double scale) = 0;  // 0 while a system screen covers the app
};

}  // namespace md
