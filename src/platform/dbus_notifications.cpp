#include "platform/dbus_notifications.h"

#include "platform/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace md {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
}  // namespace

DBusNotifications::DBusNotifications(QString appName, ILog& log) : appName_(std::move(appName)), log_(log) {}

bool DBusNotifications::reachBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!listening_) {
        listening_ = true;
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    }
    return true;
}

void DBusNotifications::show(const QString& key, const QString& title, const QString& body) {
    if (!reachBus()) {
        log_.debug(QStringLiteral("notification dropped: no session bus"));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The body is plain text: the markup some services read in it is escaped.
    QString plain = body.toHtmlEscaped();
    call << appName_ << uint(ids_.value(key, 0)) << QString() << title << plain
         << QStringList{QStringLiteral("default"), QString()} << QVariantMap{} << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            log_.debug(QStringLiteral("notification not shown: ") + reply.error().name());
            return;
        }
        ids_.insert(key, reply.value());
    });
}

void DBusNotifications::close(const QString& key) {
    auto it = ids_.find(key);
    if (it == ids_.end()) return;
    const uint id = it.value();
    ids_.erase(it);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().asyncCall(call);
}

void DBusNotifications::onActionInvoked(uint id, const QString& action) {
    Q_UNUSED(action);
    const QString key = ids_.key(id);
    if (key.isEmpty() || !onTapped_) return;
    onTapped_(key);
}

void DBusNotifications::onClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    const QString key = ids_.key(id);
    if (!key.isEmpty()) ids_.remove(key);
}

}  // namespace md
