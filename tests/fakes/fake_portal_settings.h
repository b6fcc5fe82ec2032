#pragma once
// The XDG desktop portal's Settings interface as a desktop serves it, for a private session bus:
// answers Read for the colour-scheme preference it holds, and announces changes when told.
#include <QDBusVariant>
#include <QObject>

namespace md {

class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;
    int reads = 0;
public Q_SLOTS:
    // As the portal answers: a variant holding the value's variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        ++reads;
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

}  // namespace md
