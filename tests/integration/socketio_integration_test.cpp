// The Socket.IO client against a real socket.io@4 server (tests/integration/socketio_server.mjs)
// over loopback, with the Qt transport and Qt timers. Every wait is bounded. Each test runs with the
// WebSocket on the main thread (the app's) and on a network thread of its own.
#include "fakes/event_loop.h"
#include "peers.h"
#include "platform/qt_socket_factory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <optional>

namespace md {
namespace {

// Spins the loop for a fixed time, for checks that something does NOT happen.
void spin(int ms) {
    waitFor([] { return false; }, ms);
}

using test::NodeServer;

class SocketIoIntegrationTest : public ::testing::TestWithParam<QtSocketFactory::Thread> {
protected:
    SocketIoIntegrationTest() { factory.setSocketThread(GetParam()); }

    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "integration_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    void TearDown() override {
        client.reset();
        server.stop();
    }

    void startServer(const QStringList& extra = {}) {
        const QString problem = server.start(extra);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }

    void makeClient(const QString& url, const QString& token = QStringLiteral("t0k+en/=&ü")) {
        SocketOptions o;
        o.url = url;
        o.query = {{QStringLiteral("token"), token}};
        client = factory.create(o);
        client->onConnect([this] { ++connects; });
        client->onDisconnect([this](const QString& r) { disconnects.push_back(r); });
        client->onError([this](const QString& m) { errors.push_back(m); });
        client->on("server-sent-welcome", [this](const Json& a) { welcomes.push_back(Json::parse(a.at(0).get<std::string>())); });
    }

    void connectTo(const QString& url) {
        makeClient(url);
        client->open();
        ASSERT_TRUE(waitFor([&] { return connects == 1 && !welcomes.empty(); }, 10000)) << "errors: " << errors.size();
    }

    std::vector<QString> logs;
    QtSocketFactory factory{[this](const QString& line) { logs.push_back(line); }};
    NodeServer server;
    std::unique_ptr<ISocketClient> client;
    int connects = 0;
    std::vector<QString> disconnects;
    std::vector<QString> errors;
    std::vector<Json> welcomes;
};

TEST_P(SocketIoIntegrationTest, HandshakeCarriesTheTokenToTheServer) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url("http")));
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(welcomes[0]["token"], "t0k+en/=&ü");
    EXPECT_EQ(welcomes[0]["connection"], 1);
    EXPECT_TRUE(errors.empty());
}

TEST_P(SocketIoIntegrationTest, EventsTravelBothWaysWithAJsonTextArgument) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url("ws")));
    std::vector<Json> replies;
    client->on("echo-reply", [&](const Json& a) { replies.push_back(Json::parse(a.at(0).get<std::string>())); });
    client->emit("echo", Json(R"({"customer_id":42})"));
    client->emit("echo", Json(R"({"Content":"Xin chào \"bạn\" \\ /"})"));
    ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }, 5000));
    EXPECT_EQ(replies[0]["type"], "string");
    EXPECT_EQ(replies[0]["value"], R"({"customer_id":42})");
    EXPECT_EQ(replies[1]["value"], R"({"Content":"Xin chào \"bạn\" \\ /"})");
}

TEST_P(SocketIoIntegrationTest, AcknowledgementsWorkInBothDirections) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    std::vector<Json> ours;
    client->emit("ask", Json("first"), [&](const Json& a) { ours.push_back(a); });
    client->emit("ask", Json("second"), [&](const Json& a) { ours.push_back(a); });
    ASSERT_TRUE(waitFor([&] { return ours.size() == 2; }, 5000));
    EXPECT_EQ(ours[0], Json::array({R"({"answer":"first"})", 7}));
    EXPECT_EQ(ours[1], Json::array({R"({"answer":"second"})", 7}));

    std::vector<std::string> asked, answered;
    client->on("server-question", [&](const Json& a) { asked.push_back(a.at(0).get<std::string>()); });
    client->on("server-got-ack", [&](const Json& a) { answered.push_back(a.at(0).get<std::string>()); });
    client->emit("please-ask", Json("q?"));
    ASSERT_TRUE(waitFor([&] { return !answered.empty(); }, 5000));
    EXPECT_EQ(asked, (std::vector<std::string>{"q?"}));
    EXPECT_EQ(answered, (std::vector<std::string>{"[]"}));
}

TEST_P(SocketIoIntegrationTest, ReconnectsWhenTheServerRestarts) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    const int port = server.port();
    server.stop();
    ASSERT_TRUE(waitFor([&] { return !disconnects.empty(); }, 5000));
    EXPECT_EQ(disconnects[0].toStdString(), "transport close");
    EXPECT_FALSE(client->connected());

    spin(300);  // an attempt or two finds nobody listening
    const QString problem = server.start({}, port);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_TRUE(waitFor([&] { return connects == 2 && welcomes.size() == 2; }, 15000));
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(welcomes[1]["connection"], 1) << "a new server process";
    EXPECT_EQ(welcomes[1]["token"], "t0k+en/=&ü");
}

TEST_P(SocketIoIntegrationTest, NoticesASilentServerWithinTheHeartbeatWindow) {
    ASSERT_NO_FATAL_FAILURE(startServer(
        {QStringLiteral("--ping-interval"), QStringLiteral("300"), QStringLiteral("--ping-timeout"), QStringLiteral("200")}));
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    spin(700);  // a few heartbeats go by
    ASSERT_TRUE(client->connected());
    ASSERT_TRUE(disconnects.empty());

    server.signal(SIGSTOP);  // the socket stays open, the server says nothing more
    QElapsedTimer silent;
    silent.start();
    ASSERT_TRUE(waitFor([&] { return !disconnects.empty(); }, 3000));
    const qint64 detected = silent.elapsed();
    EXPECT_EQ(disconnects[0].toStdString(), "ping timeout");
    EXPECT_LE(detected, 300 + 200 + 700) << "window 500 ms plus margin";

    server.signal(SIGCONT);
    ASSERT_TRUE(waitFor([&] { return connects == 2; }, 10000)) << "reconnects once the server speaks again";
}

TEST_P(SocketIoIntegrationTest, ServerKickEndsTheConnectionWithoutReconnecting) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    client->emit("kick-me", Json());
    ASSERT_TRUE(waitFor([&] { return !disconnects.empty(); }, 5000));
    EXPECT_EQ(disconnects[0].toStdString(), "io server disconnect");
    spin(2000);  // longer than the largest first back-off
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(client->connected());
}

TEST_P(SocketIoIntegrationTest, CloseIsFinalAgainstARealServer) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    client->close();
    EXPECT_FALSE(client->connected());
    spin(1500);
    client->open();
    spin(500);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(disconnects.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_P(SocketIoIntegrationTest, HandlerMayDestroyTheClientMidBatch) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url()));
    int replies = 0;
    client->on("echo-reply", [&](const Json&) {
        ++replies;
        client.reset();  // more replies are queued behind this one
    });
    for (int i = 0; i < 50; ++i) client->emit("echo", Json(std::to_string(i)));
    ASSERT_TRUE(waitFor([&] { return client == nullptr; }, 5000));
    spin(300);
    EXPECT_EQ(replies, 1);
}

TEST_P(SocketIoIntegrationTest, DestroyingWhileConnectingOrRetryingIsSafe) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    makeClient(server.url());
    client->open();
    client.reset();                                               // the WebSocket request is under way
    makeClient(QStringLiteral("http://127.0.0.1:1/socket.io/"));  // nobody listens there
    client->open();
    ASSERT_TRUE(waitFor([&] { return !errors.empty(); }, 5000));
    client.reset();  // a reconnection is pending
    spin(300);
    EXPECT_EQ(connects, 0);
}

// A text above the limit and within what the WebSocket reads (twice the limit) is dropped before
// it is decoded; the connection stays up and carries the next event.
TEST_P(SocketIoIntegrationTest, AMessageAboveTheLimitIsDroppedAndTheLinkStaysUp) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url("http")));
    int big = 0;
    std::vector<std::string> after;
    client->on("big-text", [&](const Json&) { ++big; });
    client->on("after-big", [&](const Json& a) { after.push_back(a.at(0).get<std::string>()); });
    const int size = (1 << 20) + (1 << 19);
    client->emit("please-send-big", Json(size));
    ASSERT_TRUE(waitFor([&] { return !after.empty(); }, 30000));
    EXPECT_EQ(big, 0);
    EXPECT_EQ(after, std::vector<std::string>{std::to_string(size)});
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(disconnects.empty());
    EXPECT_EQ(connects, 1) << "the same connection";
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const QString& l) { return l.contains("above the limit"); }));
    // Under the limit, the same event arrives.
    client->emit("please-send-big", Json(1000));
    ASSERT_TRUE(waitFor([&] { return after.size() == 2; }, 5000));
    EXPECT_EQ(big, 1);
}

// A text far above it (the demo backend's 40 MB, the size of one that once froze the app), in one
// frame or in many, is refused by the WebSocket as it comes in, never held whole: the link closes
// with 1009, the disconnect handlers hear of it, and the client reconnects by itself.
TEST_P(SocketIoIntegrationTest, AHugeMessageClosesTheLinkAndTheClientReconnects) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(connectTo(server.url("http")));
    int big = 0;
    client->on("big-text", [&](const Json&) { ++big; });
    const struct {
        const char* request;
        const char* refusal;  // Qt's reason: refused on the frame's header, or as the frames add up
    } cases[] = {{"please-send-big", "Maximum framesize exceeded"}, {"please-send-fragmented", "Received message is too big"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const int connectsBefore = connects;
        const size_t disconnectsBefore = disconnects.size(), welcomesBefore = welcomes.size();
        logs.clear();
        client->emit(c.request, Json(40'000'000));
        ASSERT_TRUE(waitFor([&] { return connects == connectsBefore + 1 && welcomes.size() == welcomesBefore + 1; }, 30000))
            << "errors: " << errors.size();
        EXPECT_EQ(big, 0);
        ASSERT_EQ(disconnects.size(), disconnectsBefore + 1);
        EXPECT_EQ(disconnects.back(), QStringLiteral("transport close"));
        EXPECT_TRUE(
            std::any_of(logs.begin(), logs.end(),
                        [&](const QString& l) { return l.contains("code 1009") && l.contains(QLatin1String(c.refusal)); }))
            << "no 1009 close with \"" << c.refusal << "\" in the log";
        // The new connection carries events as before.
        client->emit("please-send-big", Json(1000));
        ASSERT_TRUE(waitFor([&] { return big == 1; }, 5000));
        big = 0;
    }
}

TEST_P(SocketIoIntegrationTest, RefusesAServerCertificateItCannotVerify) {
    const test::SelfSignedCertificate certificate;
    if (certificate.skip()) GTEST_SKIP() << certificate.problem.toStdString();
    ASSERT_TRUE(certificate.problem.isEmpty()) << certificate.problem.toStdString();
    ASSERT_NO_FATAL_FAILURE(
        startServer({QStringLiteral("--tls-cert"), certificate.cert, QStringLiteral("--tls-key"), certificate.key}));

    makeClient(server.url("https"));
    client->open();
    ASSERT_TRUE(waitFor([&] { return !errors.empty(); }, 10000));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("TLS"))) << errors[0].toStdString();
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(welcomes.empty());
}

INSTANTIATE_TEST_SUITE_P(SocketThreads, SocketIoIntegrationTest,
                         ::testing::Values(QtSocketFactory::Thread::Main, QtSocketFactory::Thread::Network),
                         [](const ::testing::TestParamInfo<QtSocketFactory::Thread>& info) {
                             return info.param == QtSocketFactory::Thread::Main ? "MainThread" : "NetworkThread";
                         });

}  // namespace
}  // namespace md

// The event loop needs an application object. Weak, so that a shared main of the integration
// tests, if one is added, takes precedence.
__attribute__((weak)) int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
