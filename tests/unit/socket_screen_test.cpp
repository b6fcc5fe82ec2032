// The connection conventions every real-time screen shares, on a screen of the test's own: the
// opening steps and their order, the connection settings and token, the permission handshake and
// its list request, reconnection, and closing when the screen is hidden.
#include "realtime/socket_screen.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"

#include <gtest/gtest.h>

namespace md {
namespace {

// The names belong to this test and reach the screen through its Events. The list event is not
// among them: a screen subscribes to it itself, as open() does below.
const std::string kPermission = "server-sent-test-permission";
const std::string kListRequest = "client-sent-test-list";

// The callbacks and opening steps write a word into steps, so a test can check both what ran and
// in which order. Time moves only when a test advances t.time, which makes the limits exact to the
// millisecond.
class SocketScreenTest : public ::testing::Test {
protected:
    SocketScreenTest() {
        t.prefs.setInt(QStringLiteral("LoginFacebook"), 1);  // analytics on
        panel = new Widget(Widget::Kind::Panel, QStringLiteral("TestScreen"), t.ui.root.get());
        panel->hide();
        screen = std::make_unique<SocketScreen>(t.app(), panel,
                                                SocketScreen::Events{QStringLiteral("OpenTest"), kPermission, kListRequest});
        // A refusal and a failure are separate callbacks: "clear" follows a permission of false,
        // "failed" follows a limit, a lost connection or an oversized message. Tests count the two
        // words to show that the right one ran, and how often.
        screen->setOnRefused([this] { steps.push_back("clear"); });
        screen->setOnFailure([this] { steps.push_back("failed"); });
    }

    // The opening with steps that note themselves; the screen change hides the panel first, as
    // every screen change does.
    void open() {
        // Three steps are passed: the screen change, the preparation, and the subscriptions on the
        // new client. Hiding the panel inside the first one matters on a second opening, because
        // that is what closes the connection still standing.
        screen->Open(
            [this] {
                steps.push_back("show");
                panel->hide();
                panel->show();
            },
            [this] { steps.push_back("prepare"); },
            [this](ISocketClient& c) {
                // A handler added after the connection opens could miss an early message. The
                // opens count of the fake shows which came first, and the wrong order leaves a
                // different word in steps.
                auto& fake = static_cast<FakeSocketClient&>(c);
                steps.push_back(fake.opens == 0 ? "subscribe" : "subscribe-after-open");
                c.on("server-sent-test-list", [this](const Json&) {
                    steps.push_back("list");
                    // The screen does not know the list event, so the handler has to report its
                    // arrival. Without this call the wait for the list would go on and fail the
                    // screen at kListLimitMs.
                    screen->ListArrived();
                });
            });
    }
    // The login has to come before open(), which connects nothing for a logged-out user. On return
    // the list has been requested but not received, so the screen is in its List step. The ASSERT
    // leaves this helper only, not the test that called it.
    void openPermitted(int32_t id = 42) {
        t.logIn(id);
        open();
        ASSERT_NE(socket(), nullptr);
        socket()->serverConnects();
        socket()->serverSends(kPermission, Json::array({true}));
    }
    // This is the newest client. After a second opening it is no longer the first one, so a test
    // that needs the old client keeps its pointer beforehand.
    FakeSocketClient* socket() { return t.sockets.last(); }

    // A logged-in opening whose link fails: after its list was shown (a lost link) or before any
    // list (the first attempts). Returns the screen's client.
    FakeSocketClient* openAndFail(bool listShown) {
        // The clock does not move in here, so the grace of the outage starts at the moment of the
        // call in both variants. With the list shown, the link is lost first and then one attempt
        // fails; without it, the very first attempt fails.
        t.logIn();
        open();
        FakeSocketClient* client = socket();
        if (listShown) {
            client->serverConnects();
            client->serverSends(kPermission, Json::array({true}));
            client->serverSends("server-sent-test-list", Json::array({"[]"}));
            client->serverDrops();
        }
        client->serverFails(QStringLiteral("transport error: Connection refused"));
        return client;
    }

    // It is declared before the screen and so destroyed after it: the screen closes its connection
    // when it goes and needs the app for that.
    TestApp t;
    Widget* panel = nullptr;
    std::unique_ptr<SocketScreen> screen;
    std::vector<std::string> steps;
};

// ---- Opening ---------------------------------------------------------------------------

struct LoggedOutCase {
    // The preference decides whether the analytics event is expected: 1 sends OpenTest, 0 sends
    // nothing. The notice and the missing connection are the same in both rows.
    const char* what;
    int facebookPreference;
    QStringList events;
};

class SocketScreenLoggedOut : public SocketScreenTest, public ::testing::WithParamInterface<LoggedOutCase> {};

TEST_P(SocketScreenLoggedOut, SendsTheAnalyticsEventAndOpensNothing) {
    // This replaces the value the fixture's constructor set, and nobody logs in here, so open()
    // has to stop at its login check.
    t.prefs.setInt(QStringLiteral("LoginFacebook"), GetParam().facebookPreference);
    open();
    EXPECT_EQ(t.social.events, GetParam().events);
    EXPECT_TRUE(t.sockets.clients.empty());
    EXPECT_TRUE(steps.empty()) << "neither the screen change nor the preparation runs";
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(screen->manager(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, SocketScreenLoggedOut,
                         ::testing::Values(LoggedOutCase{"facebook", 1, {QStringLiteral("OpenTest")}},
                                           LoggedOutCase{"password", 0, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SocketScreenTest, OpensInOrderWithTheSettingsAndTheToken) {
    t.logIn(42, "tok-42");
    open();
    ASSERT_NE(socket(), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"show", "prepare", "subscribe"}));
    // The whole list is compared, in order: the permission handler, then what the screen
    // subscribes to in its own step, then the connection events. A handler added, dropped or moved
    // fails here.
    EXPECT_EQ(socket()->subscriptions, (std::vector<std::string>{kPermission, "server-sent-test-list", "connect", "error",
                                                                 "disconnect", "oversized", "stopped"}))
        << "the permission handler comes first unless the screen places it; the waits are watched last";
    EXPECT_EQ(socket()->opens, 1);
    // The overlay is up from the opening on and nothing has been sent: the list request waits for
    // the server's permission, not for the connection.
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(socket()->emitted.empty()) << "the client waits for the permission answer";
    const SocketOptions& o = socket()->options;
    EXPECT_EQ(o.url, t.app().urlChat);
    // The token travels as the one query pair of the address; comparing the whole vector also
    // rules out further pairs.
    EXPECT_EQ(o.query, (std::vector<std::pair<QString, QString>>{{QStringLiteral("token"), QStringLiteral("tok-42")}}));
    EXPECT_TRUE(o.reconnection);
    EXPECT_EQ(o.reconnectionDelayMs, 1000);
    EXPECT_EQ(o.reconnectionDelayMaxMs, 5000);
    EXPECT_EQ(o.randomizationFactor, 0.5);
    EXPECT_EQ(o.timeoutMs, 20000);
    EXPECT_EQ(o.reconnectionAttemptsPerMinute, SocketScreen::kAttemptsPerMinute);
    EXPECT_EQ(screen->manager(), socket());
}

TEST_F(SocketScreenTest, AScreenCanPlaceThePermissionHandlerItself) {
    t.logIn();
    // This has to be set before Open, and the screen then has to call subscribePermission within
    // its subscribe step. Here "first" is registered ahead of it, and the connection events still
    // follow both. The preparation is left empty, which Open accepts.
    screen->setPermissionInOwnOrder(true);
    screen->Open([this] { panel->show(); }, {},
                 [this](ISocketClient& c) {
                     c.on("first", [](const Json&) {});
                     screen->subscribePermission(c);
                 });
    ASSERT_NE(socket(), nullptr);
    EXPECT_EQ(socket()->subscriptions,
              (std::vector<std::string>{"first", kPermission, "connect", "error", "disconnect", "oversized", "stopped"}));
    // The handler placed by hand has to do the full work of the usual one, so a true must still
    // bring exactly one list request.
    socket()->serverSends(kPermission, Json::array({true}));
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 1u);
}

TEST_F(SocketScreenTest, ReopeningClosesTheOldConnectionAndOpensANewOneWithTheTokenOfNow) {
    t.logIn(42, "tok-1");
    open();
    FakeSocketClient* first = socket();
    ASSERT_NE(first, nullptr);
    // The options are read at the opening, so a new token reaches the next connection and leaves
    // the present one alone.
    t.app().UserInfo->Token = "tok-2";  // refreshed meanwhile
    open();
    ASSERT_EQ(t.sockets.clients.size(), 2u);
    EXPECT_TRUE(first->closed) << "closed by the screen change";
    // The count is 1 because the panel's hiding has already closed the old client; the opening
    // that follows must not close it a second time.
    EXPECT_EQ(first->closes, 1);
    FakeSocketClient* second = socket();
    EXPECT_FALSE(second->closed);
    EXPECT_EQ(second->opens, 1);
    EXPECT_EQ(second->options.query.at(0).second, QStringLiteral("tok-2"));
    EXPECT_EQ(screen->manager(), second);
    // Closing and releasing are two steps: a closed client is kept until the timers due now have
    // run. Advancing by 0 runs them without moving the clock.
    t.time.advance(0);
    EXPECT_FALSE(t.sockets.alive(0)) << "the old connection is released";
    EXPECT_TRUE(t.sockets.alive(1));
}

// ---- The permission handshake ------------------------------------------------------------

TEST_F(SocketScreenTest, ARefusalClearsClosesAndSendsNoListRequest) {
    t.logIn();
    open();
    FakeSocketClient* c = socket();
    // The login notice is put up by hand first, so the check below that it is gone proves that a
    // refusal hides it.
    t.app().PanelThongBaoLogin->show();
    c->serverSends(kPermission, Json::array({false}));
    EXPECT_EQ(steps.back(), "clear");
    EXPECT_TRUE(c->closed);
    EXPECT_TRUE(c->emitted.empty());
    EXPECT_EQ(screen->manager(), nullptr);
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.loginNoticeShown());
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("MuaVip"));
    // The pointer is still valid because the clock has not moved since the close. Even a true
    // permission arriving now must neither send a request nor open the client again.
    c->serverConnects();
    c->serverSends(kPermission, Json::array({true}));
    EXPECT_TRUE(c->emitted.empty()) << "a closed connection stays closed";
    EXPECT_EQ(c->opens, 1);
}

// Requests are not merged: two true answers give two requests, even with the first list still
// outstanding. The total of emitted messages is checked too, so nothing else can slip in between.
TEST_F(SocketScreenTest, EachTrueAnswerSendsExactlyOneListRequest) {
    openPermitted();
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 1u);
    socket()->serverSends(kPermission, Json::array({true}));
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 2u);
    EXPECT_EQ(socket()->emitted.size(), 2u) << "nothing else is sent";
    EXPECT_FALSE(socket()->emitted[0].ack) << "no acknowledgement is asked for";
}

TEST_F(SocketScreenTest, AfterAReconnectionTheListIsRequestedAgain) {
    openPermitted();
    socket()->serverSends("server-sent-test-list", Json::array({"[]"}));
    // The list was shown before the loss, and still the new link goes through the whole handshake.
    // Asking again is what brings the rows up to date after a gap.
    socket()->serverFails(QStringLiteral("transport close"));  // the client reconnects by itself
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({true}));
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 2u);
    socket()->serverSends("server-sent-test-list", Json::array({"[]"}));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "list"), 2);
    EXPECT_EQ(t.sockets.clients.size(), 1u) << "the same connection, no new one";
}

struct ListRequestCase {
    int32_t id;
    const char* text;
};

class SocketScreenListRequest : public SocketScreenTest, public ::testing::WithParamInterface<ListRequestCase> {};

// The argument is a string that contains JSON, so the server has to parse it once more. The
// comparison is by characters: a space after the colon or a nested object would fail.
TEST_P(SocketScreenListRequest, TravelsAsACompactJsonText) {
    openPermitted(GetParam().id);
    const auto requests = socket()->emittedAs(kListRequest);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].args.size(), 1u);
    ASSERT_TRUE(requests[0].args[0].is_string()) << "a JSON string argument, not a nested object";
    EXPECT_EQ(requests[0].args[0].get<std::string>(), GetParam().text);
    // The static function has to give the same text as the one sent, so it can be relied on
    // without a connection.
    EXPECT_EQ(SocketScreen::listRequestText(GetParam().id), GetParam().text);
}

// The id goes out as it is, with no range check: 0, a negative one and the largest 32-bit value
// are all written as plain numbers.
INSTANTIATE_TEST_SUITE_P(Table, SocketScreenListRequest,
                         ::testing::Values(ListRequestCase{42, R"({"customer_id":42})"},
                                           ListRequestCase{0, R"({"customer_id":0})"},
                                           ListRequestCase{-7, R"({"customer_id":-7})"},
                                           ListRequestCase{2147483647, R"({"customer_id":2147483647})"}),
                         md::test::namedBy([](const ListRequestCase& c) { return "id " + std::to_string(c.id); }));

// The parameter is the complete argument list of the permission event. No value is converted to a
// boolean: the text "true", the number 1 and null are unreadable, just like an empty list.
class SocketScreenUnreadablePermission : public SocketScreenTest, public ::testing::WithParamInterface<Json> {};

// The screen would otherwise wait behind the overlay for a list that is never asked for.
TEST_P(SocketScreenUnreadablePermission, DropsTheOverlayAndSaysItCouldNotBeRead) {
    t.logIn();
    open();
    // The count is taken after the opening, so only a line written for the unreadable answer can
    // raise it.
    const int lines = t.log.debugLines.size();
    socket()->serverSends(kPermission, GetParam());
    EXPECT_TRUE(socket()->emitted.empty());
    // An unreadable answer is not a refusal: the connection stays open and the clear callback does
    // not run, but the overlay goes and the user is told.
    EXPECT_FALSE(socket()->closed) << "the server may still answer properly";
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "clear"), 0);
    EXPECT_GT(t.log.debugLines.size(), lines) << "a debug line for a value that is not a boolean";
}

INSTANTIATE_TEST_SUITE_P(Table, SocketScreenUnreadablePermission,
                         ::testing::Values(Json::array(), Json::array({"true"}), Json::array({1}), Json::array({nullptr}),
                                           Json::array({Json::object()})),
                         md::test::numberedBy([](const Json& args) { return args.dump(); }));

// The false in second place must not count as a refusal, and it does not stop the request either.
TEST_F(SocketScreenTest, OnlyTheFirstArgumentCounts) {
    t.logIn();
    open();
    socket()->serverSends(kPermission, Json::array({true, false}));
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 1u);
    EXPECT_FALSE(socket()->closed);
}

// ---- Every wait ends ----------------------------------------------------------------------

// The server falls silent at one step: the screen fails exactly at that step's limit, counted from
// the step's start, with the notice and its failure state, and the connection closed.
enum class Silent { Permission, List, ListAfterALatePermission };

// limitMs counts from the start of the step at which the server falls silent, not from the
// opening. logged is the part of the log line that names this step, so a failure by the wrong
// timer is noticed.
struct SilentCase {
    const char* what;
    Silent at;
    int limitMs;
    const char* logged;
};

class SocketScreenSilentServer : public SocketScreenTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SocketScreenSilentServer, FailsAtTheStepsLimitAndNotBefore) {
    t.logIn();
    open();
    FakeSocketClient* c = socket();
    // With a limit of 15000 ms counted from the opening, the screen would fail 10000 ms after the
    // link stands, and the check just before the limit would catch it.
    t.time.advance(5000);  // connecting takes its time; the limits start once the link stands
    c->serverConnects();
    EXPECT_EQ(screen->step(), SocketScreen::Step::Permission);
    if (GetParam().at != Silent::Permission) {
        // The permission comes in the last millisecond of its own limit. A permission timer left
        // running would fire 1 ms later, long before the list's limit. Since the list has its full
        // 15000 ms from here, the screen may wait 29999 ms after the link in all.
        if (GetParam().at == Silent::ListAfterALatePermission) t.time.advance(SocketScreen::kPermissionLimitMs - 1);
        c->serverSends(kPermission, Json::array({true}));
        EXPECT_EQ(screen->step(), SocketScreen::Step::List);
    }
    // The limit is checked from both sides: one millisecond before it nothing has changed, and the
    // next one brings the failure.
    t.time.advance(GetParam().limitMs - 1);
    EXPECT_TRUE(t.loading());
    EXPECT_FALSE(c->closed);
    EXPECT_FALSE(t.popupShown());
    t.time.advance(1);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(screen->manager(), nullptr);
    // The release falls within the same advance, so c must not be used from here on; the fake's
    // own list answers instead.
    EXPECT_FALSE(t.sockets.alive(0)) << "closed and released (c is gone now)";
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
    EXPECT_EQ(steps.back(), "failed");
    EXPECT_TRUE(screen->failed());
    EXPECT_TRUE(t.log.anyContains(QString::fromLatin1(GetParam().logged)));
    // Ten further minutes show that no timer is left to report the failure a second time.
    t.time.advance(600000);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SocketScreenSilentServer,
                         ::testing::Values(SilentCase{"no_permission_answer", Silent::Permission,
                                                      SocketScreen::kPermissionLimitMs, "no permission answer within 15000 ms"},
                                           SilentCase{"no_list", Silent::List, SocketScreen::kListLimitMs,
                                                      "no list within 15000 ms"},
                                           SilentCase{"no_list_after_a_late_permission", Silent::ListAfterALatePermission,
                                                      SocketScreen::kListLimitMs, "no list within 15000 ms"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SocketScreenTest, TheListEndsTheWaitsAndALostLinkStartsThemAnew) {
    openPermitted();
    // The list arrives one second before its limit, so a limit that was not stopped would run out
    // during the long wait that follows.
    t.time.advance(SocketScreen::kListLimitMs - 1000);
    socket()->serverSends("server-sent-test-list", Json::array({"[]"}));
    EXPECT_EQ(screen->step(), SocketScreen::Step::Listed);
    t.time.advance(600000);
    EXPECT_FALSE(socket()->closed) << "a screen with its list waits for nothing";
    EXPECT_FALSE(t.popupShown());

    // A reconnection: the old link's limit is gone, the client's attempts bound the time without
    // a link, and the new link waits for its permission within the limit again.
    socket()->serverSends(kPermission, Json::array({true}));  // a list asked for again ...
    // The renewed request has started the list's limit again, and it is now 1 ms from its end. The
    // drop has to cancel it, or the screen would fail 1 ms into the grace.
    t.time.advance(SocketScreen::kListLimitMs - 1);
    socket()->serverDrops();  // ... on a link that is lost before it comes
    EXPECT_EQ(screen->step(), SocketScreen::Step::Connecting);
    t.time.advance(SocketScreen::kOutageGraceMs - 1);
    EXPECT_FALSE(socket()->closed);
    EXPECT_FALSE(t.popupShown());
    // The link returns in the last millisecond of the grace. Then no permission comes, and the
    // screen fails when that limit ends: having rows from before does not excuse the new link from
    // its handshake.
    socket()->serverConnects();
    t.time.advance(SocketScreen::kPermissionLimitMs);
    EXPECT_EQ(screen->manager(), nullptr);
    EXPECT_FALSE(t.sockets.alive(0)) << "closed and released";
    EXPECT_EQ(t.popupText(), t.T("SocketFailed")) << "told also with the list on screen";
    EXPECT_EQ(steps.back(), "failed");
}

// What the client reports when the connection cannot give the screen its list: a message above the
// size limit (dropped unread, or the link closed for it) and the client giving up its attempts. Each
// fails the screen at once, whether it still waits for its list or shows it.
enum class Gone { DroppedMessage, ClosedForAMessage, GaveUp };

// The rows pair each cause with both moments, before and after the list, because the outcome has
// to be the same. logged tells the causes apart, since the notice does not.
struct GoneCase {
    const char* what;
    Gone how;
    bool listShown;
    const char* logged;
};

class SocketScreenConnectionGone : public SocketScreenTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(SocketScreenConnectionGone, FailsTheScreenAndClosesTheConnection) {
    openPermitted();
    if (GetParam().listShown) socket()->serverSends("server-sent-test-list", Json::array({"[]"}));
    // The client is remembered before the event because the screen lets go of it; it stays
    // readable until the clock moves.
    FakeSocketClient* c = socket();
    switch (GetParam().how) {
    // The fake reports a size for a message that was dropped and -1 when the link was closed for
    // one. The log line gives 1500000 bytes in the first case and no number in the second.
    case Gone::DroppedMessage: c->serverSendsTooLarge(1500000); break;
    case Gone::ClosedForAMessage: c->serverSendsTooLarge(-1); break;
    case Gone::GaveUp: c->clientStops(QStringLiteral("6 attempts within a minute")); break;
    }
    EXPECT_TRUE(c->closed);
    EXPECT_EQ(screen->manager(), nullptr);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
    EXPECT_EQ(steps.back(), "failed");
    EXPECT_TRUE(t.log.anyContains(QString::fromLatin1(GetParam().logged)));
    // The closed client is released once the clock runs, and in that time the screen must not
    // connect again: a new connection takes a new opening.
    t.time.advance(10);
    EXPECT_FALSE(t.sockets.alive(0)) << "released";
    EXPECT_EQ(t.sockets.clients.size(), 1u) << "no new connection by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SocketScreenConnectionGone,
    ::testing::Values(
        GoneCase{"dropped_message_waiting", Gone::DroppedMessage, false, "a message of 1500000 bytes above the size limit"},
        GoneCase{"dropped_message_listed", Gone::DroppedMessage, true, "a message of 1500000 bytes above the size limit"},
        GoneCase{"closed_for_a_message_waiting", Gone::ClosedForAMessage, false, "closed for a message above the size limit"},
        GoneCase{"closed_for_a_message_listed", Gone::ClosedForAMessage, true, "closed for a message above the size limit"},
        GoneCase{"gave_up_waiting", Gone::GaveUp, false, "no more attempts: 6 attempts within a minute"},
        GoneCase{"gave_up_listed", Gone::GaveUp, true, "no more attempts: 6 attempts within a minute"}),
    [](const auto& info) { return std::string(info.param.what); });

// A link that is down is the client's to mend: its failed attempts are not told, and a link back
// within the grace leaves no trace. Still down when the grace ends (counted from the first failed
// attempt or the loss), the screen shows its failure state and the notice, once, and the connection
// goes on trying; the client giving up tells at once. The same while waiting and with the list shown.
enum class Outage { BackWithinTheGrace, DownPastTheGrace, ClientGivesUpWithinTheGrace };

struct OutageCase {
    const char* what;
    bool listShown;  // the outage comes after the list (a lost link) or before it (the first attempts)
    Outage how;
};

class SocketScreenOutage : public SocketScreenTest, public ::testing::WithParamInterface<OutageCase> {};

TEST_P(SocketScreenOutage, IsToldOnlyWhenTheLinkStaysDown) {
    const OutageCase& c = GetParam();
    FakeSocketClient* client = openAndFail(c.listShown);
    // The grace runs from the first failure. The second one, at 4000 ms, must not restart it, and
    // the next advance stops 1 ms before the original end. Had it been restarted, the single
    // millisecond in the second case would not bring the notice.
    t.time.advance(4000);
    client->serverFails(QStringLiteral("transport error: Connection refused"));  // later attempts do not start it anew
    t.time.advance(SocketScreen::kOutageGraceMs - 4000 - 1);
    EXPECT_FALSE(t.popupShown()) << "told while the client still tries";
    EXPECT_FALSE(screen->failed());
    if (!c.listShown) EXPECT_TRUE(t.loading()) << "the overlay waits for the first list";

    switch (c.how) {
    case Outage::BackWithinTheGrace:
        client->serverConnects();
        // A whole grace passes after the link is back, so a timer not cancelled would show. No
        // permission is sent meanwhile, so this holds only as long as kOutageGraceMs is shorter
        // than kPermissionLimitMs.
        t.time.advance(SocketScreen::kOutageGraceMs);
        EXPECT_FALSE(t.popupShown()) << "a link back in time is not told";
        EXPECT_FALSE(screen->failed());
        break;
    case Outage::DownPastTheGrace:
        t.time.advance(1);
        EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
        EXPECT_TRUE(screen->failed());
        EXPECT_FALSE(t.loading());
        EXPECT_FALSE(client->closed) << "the client goes on trying";
        // The notice is closed by hand so that a second one would be seen. Another failed attempt,
        // a further grace and the client giving up must all stay silent, though giving up still
        // closes the connection.
        t.app().PanelPopup->Close();
        client->serverFails(QStringLiteral("transport error: Connection refused"));
        t.time.advance(SocketScreen::kOutageGraceMs);
        client->clientStops(QStringLiteral("6 attempts within a minute"));
        EXPECT_TRUE(t.sockets.clients[0]->closed);
        EXPECT_FALSE(t.popupShown()) << "told once per outage";
        break;
    case Outage::ClientGivesUpWithinTheGrace:
        // This comes 1 ms before the grace ends, so the notice can only come from the client's
        // giving up and not from the timer.
        client->clientStops(QStringLiteral("6 attempts within a minute"));
        EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
        EXPECT_EQ(screen->manager(), nullptr);
        break;
    }
    // The count covers the whole case: a link back in time never runs the failure callback, the
    // other two run it once, even where the client stops after the failure was shown.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), c.how == Outage::BackWithinTheGrace ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SocketScreenOutage,
                         ::testing::Values(OutageCase{"first_attempts_then_a_link", false, Outage::BackWithinTheGrace},
                                           OutageCase{"lost_and_back", true, Outage::BackWithinTheGrace},
                                           OutageCase{"first_attempts_all_failing", false, Outage::DownPastTheGrace},
                                           OutageCase{"lost_for_good", true, Outage::DownPastTheGrace},
                                           OutageCase{"given_up_while_waiting", false, Outage::ClientGivesUpWithinTheGrace},
                                           OutageCase{"given_up_after_the_list", true, Outage::ClientGivesUpWithinTheGrace}),
                         [](const auto& info) { return std::string(info.param.what); });

// Closing the screen within the grace ends it: nothing is told afterwards.
TEST_F(SocketScreenTest, ClosingWithinTheGraceTellsNothingLater) {
    t.logIn();
    open();
    socket()->serverFails(QStringLiteral("transport error: Connection refused"));
    // Hiding closes the connection 0 ms into the grace, so the grace's timer has to end with it.
    // Otherwise the notice would appear over whatever screen is open by then.
    panel->hide();
    t.time.advance(SocketScreen::kOutageGraceMs);
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), 0);
}

// The link back by itself after the outage was told: with the next list the screen shows its rows
// again and the outage's notice, still on view, goes. Only that notice: a dialog waiting under it
// comes on view, and a notice the user closed, or one that took its place, is left as it is.
enum class Meanwhile { Nothing, PromptWaitingUnder, ClosedByTheUser, Replaced, ClosedThenAnother };

// noticeAfter holds the key of the text that must still be on view after the list; nullptr means
// that the plain notice has to be hidden.
struct LinkBackCase {
    const char* what;
    bool listShown;  // the outage came after the list (a lost link) or before it (the first attempts)
    Meanwhile meanwhile;
    const char* noticeAfter;  // the plain notice's text once the list is back; none: hidden
};

class SocketScreenLinkBack : public SocketScreenTest, public ::testing::WithParamInterface<LinkBackCase> {};

TEST_P(SocketScreenLinkBack, WithdrawsTheOutagesNoticeOnly) {
    const LinkBackCase& c = GetParam();
    FakeSocketClient* client = openAndFail(c.listShown);
    // The grace is advanced in full and the outage has been told before anything else happens. The
    // asserts stop the test if not, since there would be no notice to withdraw.
    t.time.advance(SocketScreen::kOutageGraceMs);
    ASSERT_EQ(t.popupText(), t.T("SocketFailed"));
    ASSERT_TRUE(t.popupShown());
    ASSERT_TRUE(screen->failed());

    // This is what happens between the notice and the link's return. The last two cases end with
    // the same text on view, but in one it takes the place of the outage's notice and in the other
    // it comes after that was closed. The screen must recognise its own notice in both.
    switch (c.meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::PromptWaitingUnder: t.app().ShowLoginPrompt(); break;
    case Meanwhile::ClosedByTheUser: t.app().PanelPopup->Close(); break;
    case Meanwhile::Replaced: t.app().Notice(QT_TRID_NOOP("Disconnect")); break;
    case Meanwhile::ClosedThenAnother:
        t.app().PanelPopup->Close();
        t.app().Notice(QT_TRID_NOOP("Disconnect"));
        break;
    }

    t.time.advance(3000);
    client->serverConnects();
    client->serverSends(kPermission, Json::array({true}));
    // The link alone does not end the failure state: it takes the permission and then the list,
    // whose handler calls ListArrived.
    client->serverSends("server-sent-test-list", Json::array({"[]"}));
    EXPECT_EQ(steps.back(), "list");
    EXPECT_FALSE(screen->failed()) << "the rows are back";
    EXPECT_FALSE(t.loading());
    // When another notice took over, it must still be there with its own text; being shown is not
    // enough, since the outage's notice would pass that check as well.
    if (c.noticeAfter) {
        EXPECT_TRUE(t.popupShown()) << "another notice was withdrawn";
        EXPECT_EQ(t.popupText(), t.T(c.noticeAfter));
    } else {
        EXPECT_FALSE(t.popupShown()) << "the outage is over but still told";
    }
    if (c.meanwhile == Meanwhile::PromptWaitingUnder) {
        EXPECT_TRUE(t.loginNoticeShown()) << "the dialog waiting under the notice went with it";
        // Withdrawing the notice must bring up the login prompt beneath it as the dialog on view.
        // The assert guards the pointer that the next line follows.
        ASSERT_NE(t.app().dialogOnView(), nullptr);
        EXPECT_EQ(t.app().dialogOnView()->panel->name(), QStringLiteral("PanelThongBaoLogin"));
    }

    // Once withdrawn or left, a later list touches no notice.
    t.app().Notice(QT_TRID_NOOP("Disconnect"));
    // The withdrawal is done once. A second list on the same link must leave the unrelated notice
    // alone, even where the first one had taken the outage's notice away.
    client->serverSends("server-sent-test-list", Json::array({"[]"}));
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SocketScreenLinkBack,
    ::testing::Values(LinkBackCase{"first_attempts_then_a_link", false, Meanwhile::Nothing, nullptr},
                      LinkBackCase{"lost_and_back", true, Meanwhile::Nothing, nullptr},
                      LinkBackCase{"a_prompt_waiting_under_it", true, Meanwhile::PromptWaitingUnder, nullptr},
                      LinkBackCase{"closed_by_the_user", true, Meanwhile::ClosedByTheUser, nullptr},
                      LinkBackCase{"replaced_by_another_notice", true, Meanwhile::Replaced, "Disconnect"},
                      LinkBackCase{"another_notice_after_closing", false, Meanwhile::ClosedThenAnother, "Disconnect"}),
    [](const auto& info) { return std::string(info.param.what); });

// A failure already shown (the client still trying) is not told again when the client then gives up;
// the next open starts afresh.
TEST_F(SocketScreenTest, AFailureIsToldOncePerOpen) {
    t.logIn();
    open();
    // The failure is told directly, with no outage behind it. It sets the failure state and shows
    // the notice but leaves the client running, which is what later allows the client to give up
    // by itself.
    screen->TellFailure(QT_TRID_NOOP("SocketFailed"));
    EXPECT_FALSE(socket()->closed) << "the client goes on trying";
    EXPECT_TRUE(t.popupShown());
    t.app().PanelPopup->Close();
    // The connection is closed although the failure was told before; only the notice and the
    // callback are held back.
    socket()->clientStops(QStringLiteral("6 attempts within a minute"));
    EXPECT_TRUE(t.sockets.clients[0]->closed);
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), 1);

    // A new opening clears the failed state, so the next failure is told again at once and the
    // count goes from 1 to 2.
    open();
    EXPECT_FALSE(screen->failed());
    socket()->serverSendsTooLarge(-1);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "failed"), 2);
}

// ---- Closing -----------------------------------------------------------------------------

TEST_F(SocketScreenTest, HidingTheScreenClosesTheConnection) {
    openPermitted();
    FakeSocketClient* c = socket();
    // The panel's visibility alone ends the connection, without a call to Close. A screen change
    // therefore needs to know nothing about sockets.
    panel->hide();
    EXPECT_TRUE(c->closed);
    EXPECT_EQ(screen->manager(), nullptr);
    panel->show();
    EXPECT_EQ(c->opens, 1) << "showing again opens nothing; only the next opening connects";
    EXPECT_EQ(t.sockets.clients.size(), 1u);
}

TEST_F(SocketScreenTest, ClosingWithoutAConnectionDoesNothing) {
    // The timers are counted first because closing a connection schedules its release. With no
    // connection the count has to stay the same.
    const size_t timers = t.time.pendingCount();
    screen->Close();
    EXPECT_EQ(screen->manager(), nullptr);
    EXPECT_EQ(t.time.pendingCount(), timers) << "no connection to retire";
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.popupShown());
    // The panel's change of visibility also reaches a screen that was never opened, and it must
    // neither connect nor fail there.
    panel->show();
    panel->hide();
    EXPECT_TRUE(t.sockets.clients.empty());
}

TEST_F(SocketScreenTest, ClosingInsideAHandlerOfTheConnectionIsSafe) {
    t.logIn();
    screen->Open([this] { panel->show(); }, {},
                 [this](ISocketClient& c) { c.on("bye", [this](const Json&) { screen->Close(); }); });
    // The handler closes the connection that is calling it. Destroying the client at once would
    // free the handler while it still runs, so the client is closed now and released by a timer
    // after the return.
    socket()->serverSends("bye", Json::array());
    EXPECT_TRUE(t.sockets.clients[0]->closed);
    EXPECT_TRUE(t.sockets.alive(0)) << "kept until the handler has returned";
    t.time.advance(0);
    EXPECT_FALSE(t.sockets.alive(0));
}

TEST_F(SocketScreenTest, DestroyingTheScreenClosesItsConnection) {
    t.logIn();
    open();
    ASSERT_TRUE(t.sockets.alive(0));
    // The client is gone without any advance of the clock, unlike after Close: a timer that ran
    // later would belong to a screen that no longer exists.
    screen.reset();
    EXPECT_FALSE(t.sockets.alive(0));
    // A screen change after the screen is gone touches nothing: no connection, timer or overlay.
    const size_t timers = t.time.pendingCount();
    const bool loading = t.loading();
    // The panel outlives the screen, so its later hiding and showing must no longer call into it.
    panel->hide();
    panel->show();
    EXPECT_EQ(t.sockets.clients.size(), 1u);
    EXPECT_EQ(t.time.pendingCount(), timers);
    EXPECT_EQ(t.loading(), loading);
}

// ---- Arguments ---------------------------------------------------------------------------

struct TextArgumentCase {
    // The rows keep an empty text apart from no text: "" is a valid argument and gives an empty
    // string, while a missing or different value gives nullopt.
    const char* what;
    Json args;
    std::optional<std::string> text;
};

// textArgument is static and needs no app or screen, so this suite does without the fixture above.
class SocketScreenTextArgument : public ::testing::TestWithParam<TextArgumentCase> {};

TEST_P(SocketScreenTextArgument, ReadsOnlyATextFirstArgument) {
    EXPECT_EQ(SocketScreen::textArgument(GetParam().args), GetParam().text);
}

// Only the first element is looked at, so "a" followed by 5 gives "a". The last row is itself a
// text but not an argument list, and so it gives nothing.
INSTANTIATE_TEST_SUITE_P(Table, SocketScreenTextArgument,
                         ::testing::Values(TextArgumentCase{"text", Json::array({"[1]"}), "[1]"},
                                           TextArgumentCase{"empty_text", Json::array({""}), ""},
                                           TextArgumentCase{"further_ignored", Json::array({"a", 5}), "a"},
                                           TextArgumentCase{"none", Json::array(), std::nullopt},
                                           TextArgumentCase{"number", Json::array({5}), std::nullopt},
                                           TextArgumentCase{"structured", Json::array({Json::array({1})}), std::nullopt},
                                           TextArgumentCase{"null", Json::array({nullptr}), std::nullopt},
                                           TextArgumentCase{"not_a_list", Json("x"), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace md
