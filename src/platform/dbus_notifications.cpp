/*
 * Posts notifications to the desktop's service and reports taps on them under the app's own keys.
 * show sends Notify without waiting, and the id in the reply is stored in ids_, where later calls
 * and the service's signals look it up. A signal that comes before its reply is parked in early_
 * and applied when the reply arrives.
 */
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

DBusNotifications::DBusNotifications(QString appName, QString desktopEntry, ILog& log)
    : appName_(std::move(appName)), desktopEntry_(std::move(desktopEntry)), log_(log) {}

bool DBusNotifications::reachBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // Subscribes once, since a second connect would run the slots twice per signal. Without a bus
    // the flag stays false, so the next show tries again.
    if (!listening_) {
        listening_ = true;
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    }
    return true;
}

void DBusNotifications::show(const QString& key, const QString& title, const QString& body) {
    if (!reachBus()) {
        log_.warning(lcNotify(), QStringLiteral("notification dropped: no session bus"));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The body is plain text: the markup some services read in it is escaped.
    QString plain = body.toHtmlEscaped();
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry_}};
    // The explicit uint and int matter, as the service expects exact D-Bus types. Id 0 asks for a
    // new notification, while a known id replaces the one on screen. The "default" action makes
    // the notification itself tappable, and -1 leaves the timeout to the service.
    call << appName_ << uint(ids_.value(key, 0)) << desktopEntry_ << title << plain
         << QStringList{QStringLiteral("default"), QString()} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    ++unanswered_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        --unanswered_;
        if (reply.isError()) {
            log_.warning(lcNotify(), QStringLiteral("notification not shown: ") + reply.error().name());
        } else {
            ids_.insert(key, reply.value());
            // What the user did to it before its number reached us.
            const Early early = early_.take(reply.value());
            // Both flags may be set when a tap also closed the notification. The tap is still
            // reported after the removal, because the key was captured and is not looked up again.
            if (early.closed) ids_.remove(key);
            if (early.tapped && onTapped_) onTapped_(key);
        }
        // With no reply outstanding, entries left here belong to none of our calls.
        if (unanswered_ == 0) early_.clear();
    });
}

void DBusNotifications::close(const QString& key) {
    auto it = ids_.find(key);
    if (it == ids_.end()) return;
    const uint id = it.value();
    // Forgotten at once, without waiting for the service, so a late tap on it is not reported.
    ids_.erase(it);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().asyncCall(call);
}

void DBusNotifications::onActionInvoked(uint id, const QString& action) {
    Q_UNUSED(action);
    // A reverse search by id; an empty result means the id is unknown, so keys must not be empty.
    const QString key = ids_.key(id);
    if (key.isEmpty()) {
        // The service's signal may overtake its answer to Notify (it reaches us by another way):
        // kept until that answer comes, if one is still out.
        if (unanswered_ > 0) early_[id].tapped = true;
        return;
    }
    if (onTapped_) onTapped_(key);
}

void DBusNotifications::onClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    const QString key = ids_.key(id);
    if (!key.isEmpty()) {
        // The next show with this key then sends 0 and opens a new notification.
        ids_.remove(key);
    } else if (unanswered_ > 0) {
        early_[id].closed = true;
    }
}

}  // namespace md
