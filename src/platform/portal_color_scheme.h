#pragma once
// The desktop's colour-scheme preference from the XDG desktop portal's Settings interface
// (org.freedesktop.portal.Settings on the session bus, namespace org.freedesktop.appearance, key
// color-scheme), read once and followed through SettingChanged. No portal, or no session bus,
// reads as no preference.
#include "platform/color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <functional>

namespace md {

class PortalColorScheme : public QObject {
    Q_OBJECT
public:
    // `changed` runs on the main thread with each preference read or announced on `bus`.
    PortalColorScheme(QDBusConnection bus, std::function<void(DesktopScheme)> changed);
    // Subscribes to the portal's announcements and asks it for the preference (without waiting).
    void start();
    DesktopScheme scheme() const { return scheme_; }

private Q_SLOTS:
    // SettingChanged(s namespace, s key, v value).
    void onSettingChanged(const QDBusMessage& signal);

private:
    void take(const QVariant& value);
    QDBusConnection bus_;
    std::function<void(DesktopScheme)> changed_;
    DesktopScheme scheme_ = DesktopScheme::NoPreference;
};

}  // namespace md
