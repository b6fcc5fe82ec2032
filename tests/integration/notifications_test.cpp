// Kick-off reminders through the session bus: a fake org.freedesktop.Notifications service on the
// private bus of the test run receives the reminder at its time, and its "default" action opens the
// tip; a log-out closes it. The reminder carries the app's icon and launcher entry.
#include "app/app_controller.h"
#include "fakes/event_loop.h"
#include "fakes/fake_platform.h"
#include "platform/dbus_notifications.h"
#include "tips/kickoff_reminders.h"
#include "tips/panel_tip.h"
#include "unit/tip_rows.h"

#include <gtest/gtest.h>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>

namespace md {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Answers Notify and CloseNotification as a notification daemon does, and records them.
class FakeNotificationService final : public QDBusVirtualObject {
public:
    struct Note {
        QString app, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        uint id;
    };
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        if (m.member() == QStringLiteral("Notify") && m.arguments().size() == 8) {
            const auto a = m.arguments();
            Note n{a[0].toString(),     a[2].toString(), a[3].toString(), a[4].toString(),
                   a[5].toStringList(), hintsOf(a[6]),   ++lastId};
            if (a[1].toUInt() != 0) n.id = a[1].toUInt();
            notes.push_back(n);
            if (tapBeforeAnswer) {
                QDBusMessage s = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
                s << n.id << QStringLiteral("default");
                bus.send(s);
            }
            bus.send(m.createReply(QVariant::fromValue(n.id)));
            return true;
        }
        if (m.member() == QStringLiteral("CloseNotification")) {
            closed.push_back(m.arguments().value(0).toUInt());
            bus.send(m.createReply());
            return true;
        }
        if (m.member() == QStringLiteral("GetCapabilities")) {
            bus.send(m.createReply(QStringList{QStringLiteral("actions"), QStringLiteral("body")}));
            return true;
        }
        return false;
    }
    QString introspect(const QString&) const override { return {}; }
    // The hints arrive as a{sv}: a map whose values are still wrapped in D-Bus variants.
    static QVariantMap hintsOf(const QVariant& arg) {
        QVariantMap out;
        const QDBusArgument map = arg.value<QDBusArgument>();
        map.beginMap();
        while (!map.atEnd()) {
            QString key;
            QDBusVariant value;
            map.beginMapEntry();
            map >> key >> value;
            map.endMapEntry();
            out.insert(key, value.variant());
        }
        map.endMap();
        return out;
    }
    void invoke(uint id) {
        QDBusMessage s = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
        s << id << QStringLiteral("default");
        QDBusConnection::sessionBus().send(s);
    }
    std::vector<Note> notes;
    std::vector<uint> closed;
    uint lastId = 100;
    bool tapBeforeAnswer = false;  // the user taps the notification before Notify is answered
};

// ctest runs each of these tests as a process of its own, in parallel, on the one bus of the
// test run: the name is held by one of them at a time, and the others wait for it.
bool claimService(QDBusConnection& bus) {
    return waitFor([&] { return bus.registerService(kService); }, 60000, 20);
}

// The value of `key` in the [Desktop Entry] group of the launcher entry the package installs.
QString launcherEntry(const QString& key) {
    QFile f(QStringLiteral(MATCHDAY_SOURCE_DIR "/packaging/" MATCHDAY_APP_ID ".desktop"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    return {};
}

TEST(NotificationService, AReminderArrivesAtItsTimeAndItsTapOpensTheTip) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "no session bus (scripts/test.sh runs the tests inside one)";
    FakeNotificationService service;
    ASSERT_TRUE(bus.registerVirtualObject(kPath, &service));
    ASSERT_TRUE(claimService(bus)) << "the notification service's name stayed taken";

    TestApp t;
    DBusNotifications notifications(QStringLiteral("Matchday"), QStringLiteral(MATCHDAY_APP_ID), t.log);
    t.platform.notifications = &notifications;
    KickoffReminders& reminders = *static_cast<AppController&>(t.app()).Reminders;
    notifications.setOnTapped([&](const QString& key) { reminders.OnTapped(key); });

    // Tip 3001 kicks off at 19:45 server time, 12:45 UTC; the test clock stands at 12:00 UTC.
    t.logIn(42);
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":5})");
    t.http.ok(QStringLiteral("api/match/gettip/3001"), test::detailJson(3001));
    test::makeRow(t, test::RowKind::Home, 3001, 15000).view();
    t.app().PanelTip->Close();

    t.time.advance(29 * 60 * 1000);
    EXPECT_FALSE(waitFor([&] { return !service.notes.empty(); }, 200)) << "not before 15 minutes ahead";
    t.time.advance(60 * 1000);
    ASSERT_TRUE(waitFor([&] { return !service.notes.empty(); }, 5000));
    ASSERT_EQ(service.notes.size(), 1u);
    const auto& n = service.notes.front();
    EXPECT_EQ(n.app, QStringLiteral("Matchday"));
    EXPECT_EQ(n.summary, QStringLiteral("Home vs Guest"));
    EXPECT_EQ(n.body, QStringLiteral("League · kick-off at 12:45"));
    EXPECT_TRUE(n.actions.contains(QStringLiteral("default")));
    // The service shows the launcher entry's icon and files the reminder under the app.
    const QString icon = launcherEntry(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty()) << "no Icon= in the launcher entry";
    EXPECT_EQ(n.icon, icon);
    EXPECT_EQ(n.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral(MATCHDAY_APP_ID));

    service.invoke(n.id);
    EXPECT_TRUE(waitFor([&] { return t.app().PanelTip->shown(); }, 5000));
    EXPECT_TRUE(t.app().PanelTip->lblSaved->visible());
    EXPECT_EQ(t.app().PanelTip->lblContent->text(), QStringLiteral("Take the home side"));

    // A tap on somebody else's notification opens nothing.
    t.app().PanelTip->Close();
    service.invoke(9999);
    EXPECT_FALSE(waitFor([&] { return t.app().PanelTip->shown(); }, 200));

    // Log-out closes it.
    t.app().ForgetKeptData();
    EXPECT_TRUE(waitFor([&] { return !service.closed.empty(); }, 5000));
    EXPECT_EQ(service.closed, std::vector<uint>{n.id});

    t.platform.notifications = nullptr;
    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
}

TEST(NotificationService, ATapThatOvertakesTheServicesAnswerIsNotLost) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "no session bus (scripts/test.sh runs the tests inside one)";
    FakeNotificationService service;
    service.tapBeforeAnswer = true;
    ASSERT_TRUE(bus.registerVirtualObject(kPath, &service));
    ASSERT_TRUE(claimService(bus)) << "the notification service's name stayed taken";

    FakeLog log;
    DBusNotifications notifications(QStringLiteral("Matchday"), QStringLiteral(MATCHDAY_APP_ID), log);
    QStringList tapped;
    notifications.setOnTapped([&](const QString& key) { tapped << key; });
    notifications.show(QStringLiteral("tip-3001"), QStringLiteral("Home vs Guest"), QStringLiteral("kick-off at 12:45"));
    EXPECT_TRUE(waitFor([&] { return !tapped.isEmpty(); }, 5000));
    EXPECT_EQ(tapped, QStringList{QStringLiteral("tip-3001")});

    // Its number is known from then on: a log-out closes it.
    notifications.close(QStringLiteral("tip-3001"));
    EXPECT_TRUE(waitFor([&] { return !service.closed.empty(); }, 5000));
    ASSERT_EQ(service.notes.size(), 1u);
    EXPECT_EQ(service.closed, std::vector<uint>{service.notes.front().id});

    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
}

}  // namespace
}  // namespace md
