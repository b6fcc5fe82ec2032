#pragma once
// Local notifications of the device: shown at once, closed, and tapped. Each notification carries a
// key of the app's own; a tap reports that key. On the desktop the session's notification service
// serves it (dbus_notifications.h); Android's notification manager can serve the same interface.
#include <QString>
#include <functional>

namespace md {

class INotifications {
public:
    virtual ~INotifications() = default;
    // Shows (or replaces, for the same key) a notification.
    virtual void show(const QString& key, const QString& title, const QString& body) = 0;
    // Closes the notification of `key` when it is still shown.
    virtual void close(const QString& key) = 0;
    // Called on the main thread with the key of a notification the user tapped.
    virtual void setOnTapped(std::function<void(const QString& key)> onTapped) = 0;
};

}  // namespace md
