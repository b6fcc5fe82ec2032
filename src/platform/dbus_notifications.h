#pragma once
// INotifications through org.freedesktop.Notifications on the session bus. Without a bus or a
// service, notifications are dropped (written to the debug log) and nothing else fails. The bus is
// reached with the first notification, not at start-up: connecting to it (a thread, the bus's
// greeting, the signal subscriptions) is work the first screen need not wait for, and the service's
// signals only concern notifications this run has shown.
//
// Each notification names the app's launcher entry (the desktop file's name without ".desktop") and
// carries its icon, which the launcher entry names alike, so that the service shows the app's icon
// and groups the notifications under the app.
#include "platform/notifications.h"

#include <QHash>
#include <QObject>

namespace md {

class ILog;

class DBusNotifications final : public QObject, public INotifications {
    Q_OBJECT
public:
    DBusNotifications(QString appName, QString desktopEntry, ILog& log);
    void show(const QString& key, const QString& title, const QString& body) override;
    void close(const QString& key) override;
    void setOnTapped(std::function<void(const QString& key)> onTapped) override { onTapped_ = std::move(onTapped); }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    // The session bus, subscribed to the service's signals the first time it is asked for.
    bool reachBus();

    QString appName_;
    QString desktopEntry_;
    bool listening_ = false;
    ILog& log_;
    QHash<QString, uint> ids_;  // our key -> the service's id
    // Taps and closings of ids not known yet, while Notify calls are unanswered.
    struct Early {
        bool tapped = false;
        bool closed = false;
    };
    QHash<uint, Early> early_;
    int unanswered_ = 0;
    std::function<void(const QString&)> onTapped_;
};

}  // namespace md
