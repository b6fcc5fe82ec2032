/*
 * Follows the desktop's colour-scheme setting over D-Bus. start subscribes to changes and sends
 * one asynchronous Read; the reply and each matching signal both end in take, which unwraps the
 * value, stores it in scheme_ and calls changed_. Without a bus connection or a usable reply,
 * scheme_ keeps its earlier value and changed_ is not called.
 */
#include "platform/portal_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace md {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Settings.Read answers a variant holding the value's variant; SettingChanged gives the value's.
QVariant unwrap(QVariant v) {
    while (v.userType() == qMetaTypeId<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
    // The loop peels however many variant layers there are, so both sources can share take.
    return v;
}
}  // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, std::function<void(DesktopScheme)> changed)
    : bus_(std::move(bus)), changed_(std::move(changed)) {}

void PortalColorScheme::start() {
    if (!bus_.isConnected()) return;
    // Subscribing before asking means a change made while the Read is out is not missed.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kNamespace << kKey;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage answer = w->reply();
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) take(answer.arguments().constFirst());
    });
}

void PortalColorScheme::onSettingChanged(const QDBusMessage& signal) {
    const QVariantList args = signal.arguments();
    // The signal covers other settings of the portal too, so namespace and key are both compared.
    if (args.size() == 3 && args[0].toString() == kNamespace && args[1].toString() == kKey) take(args[2]);
}

void PortalColorScheme::take(const QVariant& value) {
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint n = v.toUInt(&ok);
    // 0, 1 and 2 are cast as they are, so the enum's values must match the portal's; 3, or a value
    // that is no number, becomes NoPreference.
    const DesktopScheme scheme = !ok || n > 2 ? DesktopScheme::NoPreference : DesktopScheme(n);
    scheme_ = scheme;
    if (changed_) changed_(scheme);
}

}  // namespace md
