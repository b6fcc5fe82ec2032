// The live feed and the chat room over the real Socket.IO client against a socket.io@4 peer that
// plays their server badly (tests/integration/socketio_server.mjs --screen): one that never answers
// the permission, one that grants but never lists, one whose list is too large to read, and one that
// goes away and comes back. The screens' own waits run on the app's fake timers, moved by the test;
// the connection runs in real time on the Qt event loop. Every real wait is bounded.
#include "fakes/event_loop.h"
#include "fakes/fake_platform.h"
#include "peers.h"
#include "platform/qt_socket_factory.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "realtime/socket_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace md {
namespace {

void spin(int ms) {
    waitFor([] { return false; }, ms);
}

enum class Feed { Live, Chat };

class SocketScreensIntegrationTest : public ::testing::TestWithParam<Feed> {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "integration_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    SocketScreensIntegrationTest() {
        t.platform.sockets = &factory;
        t.http.ok(QStringLiteral("api/app/gettextwarning"), R"("")");
    }

    void TearDown() override {
        t.app().HomePanelClick();  // closes the screen's connection before the peer goes
        server.stop();
    }

    // The peer for the screen under test, playing `peer`.
    void startPeer(const char* peer, const QStringList& extra = {}, int port = 0) {
        QStringList args{QStringLiteral("--screen"), live() ? QStringLiteral("live") : QStringLiteral("chat"),
                         QStringLiteral("--peer"), QString::fromLatin1(peer)};
        const QString problem = server.start(args + extra, port);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        t.app().urlChat = server.url();
    }

    bool live() const { return GetParam() == Feed::Live; }
    void open() {
        t.logIn();
        if (live()) t.app().PanelLive->ClickLive();
        else t.app().PanelChat->ClickChattIO();
    }
    const SocketScreen& connection() const { return live() ? t.app().PanelLive->connection() : t.app().PanelChat->connection(); }
    ISocketClient* manager() const { return connection().manager(); }
    // The screen's list is on screen (after its 0.2 s step, moved by hand).
    bool listed() {
        if (connection().step() != SocketScreen::Step::Listed) return false;
        t.time.advance(live() ? t.app().PanelLive->DelayMs : PanelChat::kWaitMs);
        return live() ? t.app().PanelLive->Table->visible() && t.app().PanelLive->rowCount() == 1
                      : t.app().PanelChat->rowCount() == 1;
    }
    bool failedState() const {
        return t.find(live() ? QStringLiteral("PanelLive/ConnectionFailed") : QStringLiteral("PanelChat/ConnectionFailed"))
            ->visible();
    }
    int attempts() const {
        return int(std::count_if(clientLog.begin(), clientLog.end(),
                                 [](const QString& l) { return l.contains(QLatin1String("connecting to")); }));
    }
    // The screen failed as it should: the overlay gone, the notice, Try again, no connection left.
    void expectFailed() {
        EXPECT_FALSE(t.loading());
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
        EXPECT_TRUE(failedState());
        EXPECT_EQ(manager(), nullptr);
        EXPECT_FALSE(t.app().DeadEnd());
    }

    TestApp t;
    std::vector<QString> clientLog;
    QtSocketFactory factory{[this](const QString& line) { clientLog.push_back(line); }};
    test::NodeServer server;
};

TEST_P(SocketScreensIntegrationTest, APeerThatNeverAnswersThePermissionFailsAtItsLimit) {
    ASSERT_NO_FATAL_FAILURE(startPeer("silent"));
    open();
    ASSERT_TRUE(waitFor([&] { return manager() && manager()->connected(); }, 10000));
    EXPECT_EQ(connection().step(), SocketScreen::Step::Permission);
    t.time.advance(SocketScreen::kPermissionLimitMs - 1);
    spin(200);
    EXPECT_TRUE(t.loading()) << "still within the limit";
    t.time.advance(1);
    expectFailed();
}

TEST_P(SocketScreensIntegrationTest, APeerThatGrantsButNeverListsFailsAtTheListsLimit) {
    ASSERT_NO_FATAL_FAILURE(startPeer("unlisted"));
    open();
    ASSERT_TRUE(waitFor([&] { return connection().step() == SocketScreen::Step::List; }, 10000));
    t.time.advance(SocketScreen::kListLimitMs - 1);
    spin(200);
    EXPECT_TRUE(t.loading());
    t.time.advance(1);
    expectFailed();
}

// 1.5 MB: read by the WebSocket and dropped by the client, the link up; 3 MB: refused by the
// WebSocket, which closes the link (1009). Either fails the screen at once, without reconnecting.
TEST_P(SocketScreensIntegrationTest, AListAboveTheSizeLimitFailsTheScreenWithoutReconnecting) {
    for (const char* bytes : {"1500000", "3000000"}) {
        SCOPED_TRACE(bytes);
        clientLog.clear();
        ASSERT_NO_FATAL_FAILURE(startPeer("big-list", {QStringLiteral("--list-bytes"), QString::fromLatin1(bytes)}));
        open();
        ASSERT_TRUE(waitFor([&] { return connection().failed(); }, 20000)) << "the screen still waits";
        expectFailed();
        spin(2000);  // longer than the first back-off
        EXPECT_EQ(attempts(), 1);
        t.app().PanelPopup->Close();
    }
}

// The peer goes away while the list is on screen and comes back on the same port, well within the
// grace: the screen gets its list again by itself, without a tap and without a word.
TEST_P(SocketScreensIntegrationTest, TheScreenComesBackByItselfWhenThePeerReturns) {
    ASSERT_NO_FATAL_FAILURE(startPeer("list"));
    open();
    ASSERT_TRUE(waitFor([&] { return listed(); }, 10000));
    ASSERT_FALSE(t.loading());
    const int port = server.port();
    server.stop();
    ASSERT_TRUE(waitFor([&] { return manager() && !manager()->connected(); }, 5000));
    spin(1500);  // an attempt or two finds nobody listening
    ASSERT_NO_FATAL_FAILURE(startPeer("list", {}, port));
    ASSERT_TRUE(waitFor([&] { return listed(); }, 10000)) << "attempts: " << attempts();
    EXPECT_FALSE(t.popupShown()) << "the failed attempts were told: " << t.popupText().toStdString();
    EXPECT_FALSE(failedState());
    EXPECT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->connected());
}

INSTANTIATE_TEST_SUITE_P(Screens, SocketScreensIntegrationTest, ::testing::Values(Feed::Live, Feed::Chat),
                         [](const ::testing::TestParamInfo<Feed>& info) { return info.param == Feed::Live ? "Live" : "Chat"; });

}  // namespace
}  // namespace md
