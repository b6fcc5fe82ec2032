// Socket.IO client protocol logic, driven through a scripted WebSocket and manual time.
#include "platform/socketio_client.h"
#include "fakes/fake_socket_transport.h"
#include "fakes/fake_timers.h"
#include "fakes/param_names.h"

#include <gtest/gtest.h>

#include <random>

namespace md {
namespace {

// The leading 0 is the Engine.IO packet type and the JSON after it is what the client takes its
// timings from. The heartbeat tests depend on pingInterval and pingTimeout as written here, and
// maxPayload is far above any packet these tests emit, except where a test hands acceptHandshake()
// an open packet of its own.
constexpr const char* kOpenPacket =
    R"(0{"sid":"eio-1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})";
// Longest silence after a ping that a link survives, in ms: 45000. The two terms repeat
// pingInterval and pingTimeout of kOpenPacket, so a change there has to be made here too.
constexpr int kDeadWindow = 25000 + 20000;

// The token holds +, / and = on purpose. They must reach the server as %2B, %2F and %3D, because a
// bare + in a query is commonly decoded as a space.
SocketOptions chatOptions() {
    SocketOptions o;
    o.url = QStringLiteral("https://chat.example.com:3400/socket.io/");
    o.query = {{QStringLiteral("token"), QStringLiteral("tok+en/1=")}};
    return o;
}

// Runs a real client against a scripted socket and a manual clock, so a test plays both the server
// and the passing of time. The handlers registered in make() only write down what they hear. Tests
// then compare those lists as a whole, which catches extra calls as well as absent ones.
class SocketIoClientTest : public ::testing::Test {
protected:
    void SetUp() override { make(chatOptions()); }
    void TearDown() override { client.reset(); }  // its last log lines need the members below

    // May be called again in a test to replace the client that SetUp() built, which destroys the
    // earlier one. The recording lists are not cleared by this, so entries from the first client
    // stay in them.
    void make(const SocketOptions& options) {
        auto transport = std::make_unique<FakeSocketTransport>();
        // The raw pointer and the shared record have to be taken before the transport is moved
        // into the client. The record is shared, so it can still be read after the client has
        // destroyed the transport.
        server = transport.get();
        rec = transport->record();
        // One FakeTimers object fills both time parameters, so timers and clock cannot drift
        // apart. The random source is a lambda reading the member, which makes each back-off delay
        // predictable.
        client = std::make_unique<SocketIoClient>(options, std::move(transport), time, time, [this] { return randomValue; });
        client->setLog([this](const QString& line) { logs.push_back(line); });
        client->onConnect([this] { journal.push_back("connect"); });
        client->onError([this](const QString& m) { journal.push_back("error:" + m.toStdString()); });
        client->onDisconnect([this](const QString& r) { journal.push_back("disconnect:" + r.toStdString()); });
        client->onOversized([this](int64_t bytes) { oversized.push_back(bytes); });
        client->onStopped([this](const QString& r) { stops.push_back(r.toStdString()); });
    }

    // Server side of a successful handshake on the current attempt.
    void acceptHandshake(const std::string& openPacket = kOpenPacket) {
        // Plays the server's three steps in the order the protocol needs: accept the socket, send
        // the Engine.IO open packet, then answer the client's namespace connect. It works on
        // whatever attempt is current, so reconnection tests call it again after the retry timer
        // has fired.
        server->serverAccepts();
        server->serverText(openPacket);
        // A failing ASSERT_ here returns from this helper only, and the calling test carries on.
        // That is why callers that depend on the link check connected() themselves.
        ASSERT_FALSE(rec->sent.empty());
        ASSERT_EQ(rec->sent.back(), "40");
        server->serverText(R"(40{"sid":"sio-1"})");
    }

    // Brings the client to the connected state and then forgets the handshake, so that a test can
    // compare journal, sent and logs with exactly what happens afterwards. The list of opened
    // addresses is kept: it holds one entry after this, and a reconnection makes it two.
    void connect() {
        client->open();
        acceptHandshake();
        ASSERT_TRUE(client->connected());
        journal.clear();
        rec->sent.clear();
        logs.clear();
    }

    // Declared ahead of the client on purpose: members are destroyed in reverse order, so the
    // clock outlives the client that holds timers on it.
    FakeTimers time;
    FakeSocketTransport* server = nullptr;  // valid while the client lives
    std::shared_ptr<FakeSocketTransport::Record> rec;
    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> journal;
    std::vector<int64_t> oversized;  // what the oversized handlers heard
    std::vector<std::string> stops;  // what the stopped handlers heard
    std::vector<QString> logs;
    // With this value the deviation is floor(0.15 * 0.5 * base), and the tenth digit 1 is odd, so
    // it is added. The delays are therefore 1000 + 75 = 1075, 2000 + 150 = 2150, 4000 + 300 =
    // 4300, and 5000 from then on because of the cap. These numbers recur throughout the
    // reconnection tests.
    double randomValue = 0.15;  // odd tenth: the jitter is added
};

// --- address --------------------------------------------------------------------------------

struct UrlCase {
    const char* address;
    const char* token;  // nullptr: no query parameter
    // nullptr means that the address must be refused, which connectionUrl() signals with an
    // invalid QUrl.
    const char* expected;
};

class SocketIoUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(SocketIoUrlTest, BuildsTheWebSocketRequest) {
    SocketOptions o;
    o.url = QString::fromUtf8(GetParam().address);
    if (GetParam().token) o.query = {{QStringLiteral("token"), QString::fromUtf8(GetParam().token)}};
    // The function is static and needs no client, so the address rules are tested without a
    // transport or timers.
    const QUrl url = SocketIoClient::connectionUrl(o);
    if (!GetParam().expected) {
        EXPECT_FALSE(url.isValid()) << url.toString().toStdString();
        return;
    }
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), GetParam().expected);
}

// The cases cover http and https turning into ws and wss, ws and wss staying as they are, and a
// scheme in capitals. An empty path or a lone slash becomes /socket.io/, while a custom path is
// kept and gets a closing slash. In the token, reserved characters are percent-encoded, a space
// becomes %20 and not +, and the unreserved set -_.~ stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SocketIoUrlTest,
    ::testing::Values(
        UrlCase{"https://chat.example.com:3400/socket.io/", "a+b/c=d&e f?#%",
                "wss://chat.example.com:3400/socket.io/?EIO=4&transport=websocket&token=a%2Bb%2Fc%3Dd%26e%20f%3F%23%25"},
        UrlCase{"http://127.0.0.1:3400/socket.io/", "abc", "ws://127.0.0.1:3400/socket.io/?EIO=4&transport=websocket&token=abc"},
        UrlCase{"wss://h.example/", "Ti\xE1\xBA\xBFng",
                "wss://h.example/socket.io/?EIO=4&transport=websocket&token=Ti%E1%BA%BFng"},
        UrlCase{"ws://h.example:81", "A-z_0.9~", "ws://h.example:81/socket.io/?EIO=4&transport=websocket&token=A-z_0.9~"},
        UrlCase{"HTTPS://h.example/custom/path", nullptr, "wss://h.example/custom/path/?EIO=4&transport=websocket"},
        UrlCase{"ftp://h.example/socket.io/", "x", nullptr}, UrlCase{"not an address", "x", nullptr}),
    md::test::namedBy([](const UrlCase& c) { return c.address; }));

TEST_F(SocketIoClientTest, OpensTheBuiltAddressAndKeepsTheTokenOutOfTheLog) {
    client->open();
    ASSERT_EQ(rec->opened.size(), 1u);
    EXPECT_EQ(rec->opened[0], SocketIoClient::connectionUrl(chatOptions()));
    EXPECT_TRUE(rec->opened[0].query(QUrl::FullyEncoded).endsWith(QStringLiteral("&token=tok%2Ben%2F1%3D")));
    // Searching for "tok" is stricter than searching for the whole token. It matches the token raw
    // or encoded, and even the parameter name, so no line may carry any part of the query that
    // begins with it.
    for (const QString& line : logs) EXPECT_FALSE(line.contains(QStringLiteral("tok"))) << line.toStdString();
}

// An address that cannot be turned into a WebSocket request would fail the same way each time. The
// client therefore reports it once, never touches the transport and arms no retry timer.
TEST_F(SocketIoClientTest, UnusableAddressReportsAnErrorWithoutRetrying) {
    SocketOptions o = chatOptions();
    o.url = QStringLiteral("mailto:someone");
    make(o);
    client->open();
    EXPECT_TRUE(rec->opened.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"error:invalid address"}));
    EXPECT_EQ(time.pendingCount(), 0u);
}

// --- handshake ------------------------------------------------------------------------------

TEST_F(SocketIoClientTest, HandshakeConnectsTheRootNamespace) {
    client->open();
    server->serverAccepts();
    EXPECT_TRUE(rec->sent.empty()) << "nothing goes out before the Engine.IO open packet";
    server->serverText(kOpenPacket);
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"40"}));
    // Sending 40 only asks for the namespace. The client counts as connected, and runs its connect
    // handlers, when the server's own 40 packet comes back.
    EXPECT_FALSE(client->connected());
    EXPECT_TRUE(journal.empty());

    server->serverText(R"(40{"sid":"sio-1"})");
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(journal, (std::vector<std::string>{"connect"}));
    EXPECT_EQ(rec->sent.size(), 1u);
}

// open() is tried in both active states: while the first attempt is still under way and after it
// has connected. Neither may reach the transport, or the client would hold two links.
TEST_F(SocketIoClientTest, OpenWhileActiveStartsNoSecondAttempt) {
    client->open();
    client->open();
    acceptHandshake();
    client->open();
    EXPECT_EQ(rec->opened.size(), 1u);
}

// Engine.IO is open here but the namespace is not confirmed yet, so an event has no connection it
// could belong to. It is dropped with a log line and not kept for later delivery.
TEST_F(SocketIoClientTest, EventBeforeTheNamespaceConnectIsDropped) {
    std::vector<Json> got;
    client->on("ev", [&](const Json& a) { got.push_back(a); });
    client->open();
    server->serverText(kOpenPacket);
    server->serverText(R"(42["ev","early"])");
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(logs.empty());
}

TEST_F(SocketIoClientTest, InvalidOpenPacketFailsTheAttempt) {
    client->open();
    // The packet is well-formed JSON with a sid but without the heartbeat timings, and the client
    // cannot watch a link without them. The attempt counts as failed: the socket is closed and the
    // ordinary back-off begins.
    server->serverText(R"(0{"sid":"x"})");
    ASSERT_EQ(journal.size(), 1u);
    // rfind with position 0 can only match at the start, so this is a prefix test. The rest of the
    // message is left open.
    EXPECT_EQ(journal[0].rfind("error:invalid handshake", 0), 0u) << journal[0];
    EXPECT_FALSE(rec->open);
    EXPECT_EQ(time.nextDueIn(), 1075);  // first back-off: 1000 + floor(0.15 * 0.5 * 1000)
}

// A 44 packet is the server refusing the namespace. Its message text is passed on to the error
// handlers, and the refusal is treated as a failed attempt, so the link is closed and a new one
// follows after the first delay.
TEST_F(SocketIoClientTest, ConnectErrorReportsTheMessageAndRetries) {
    client->open();
    server->serverText(kOpenPacket);
    server->serverText(R"(44{"message":"not authorized"})");
    EXPECT_EQ(journal, (std::vector<std::string>{"error:connect error: not authorized"}));
    EXPECT_FALSE(rec->open);
    time.advance(1075);
    EXPECT_EQ(rec->opened.size(), 2u);
}

// --- heartbeat ------------------------------------------------------------------------------

TEST_F(SocketIoClientTest, AnswersEveryPingWithAPong) {
    connect();
    server->serverText("2");
    time.advance(25000);
    server->serverText("2");
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"3", "3"}));
}

// Each ping moves the deadline to 45000 ms after itself. The five pings take the link to 125000
// ms, well past a single window, and it may then stay silent for one millisecond less than a full
// window.
TEST_F(SocketIoClientTest, PingsKeepTheLinkAliveBeyondOneWindow) {
    connect();
    for (int i = 0; i < 5; ++i) {
        time.advance(25000);
        server->serverText("2");
    }
    time.advance(kDeadWindow - 1);
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(journal.empty());
}

// Only a ping from the server moves the deadline. If other received traffic or the client's own
// emits counted too, a server whose heartbeat had stopped would go unnoticed for as long as events
// kept flowing.
TEST_F(SocketIoClientTest, LinkWithoutPingsDiesAtIntervalPlusTimeout) {
    connect();
    time.advance(10000);
    server->serverText("2");  // deadline: 10000 + 45000
    client->on("ev", [](const Json&) {});
    // Traffic in both directions must not postpone the deadline.
    for (int t = 0; t < 44; ++t) {
        time.advance(1000);
        server->serverText(R"(42["ev","data"])");
        client->emit("client-sent-chat", Json("x"));
    }
    // The loop has used 44000 of the 45000 ms since the last ping, so this step of 999 ms ends
    // just before the deadline at 55000. The single millisecond after it must bring the time-out.
    time.advance(kDeadWindow - 44000 - 1);
    EXPECT_TRUE(client->connected());
    time.advance(1);
    EXPECT_FALSE(client->connected());
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:ping timeout"}));
    EXPECT_FALSE(rec->open);
    EXPECT_EQ(time.nextDueIn(), 1075);
}

// After a suspend the clock has moved on but the heartbeat timer has not fired yet. emit()
// therefore has to compare the deadline with the clock itself before it writes, or the message
// would go into a dead link and be lost.
TEST_F(SocketIoClientTest, HeldBackHeartbeatIsNoticedAtTheNextEmit) {
    connect();
    time.jump(kDeadWindow + 5000);  // suspended: no timer got to run
    client->emit("client-sent-chat", Json("after sleep"));
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:ping timeout"}));
    EXPECT_TRUE(rec->sent.empty()) << "nothing is written to a dead link";

    time.advance(1075);
    ASSERT_EQ(rec->opened.size(), 2u);
    acceptHandshake();
    // The event emitted on the dead link was queued, not dropped, and goes out once the new
    // namespace is confirmed. The 40 comes first because the server accepts events only inside a
    // connected namespace.
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"40", R"(42["client-sent-chat","after sleep"])"}));
}

// --- reconnection ---------------------------------------------------------------------------

struct BackoffCase {
    // Zero-based: the number of delays already handed out before the one under test.
    int attempt;
    double random;
    int expected;
};

class BackoffTableTest : public ::testing::TestWithParam<BackoffCase> {};

// The base is 1000 * 2^attempt and the deviation is floor(random * 0.5 * base). The tenth digit of
// the random number picks the sign, odd adds and even subtracts, and the cap comes last. For
// attempt 2 with 0.45 the base is 4000 and the deviation 900; the digit 4 is even, so the delay is
// 3100.
TEST_P(BackoffTableTest, FollowsTheJitteredExponentialRule) {
    double r = GetParam().random;
    Backoff b(1000, 5000, 0.5, [&r] { return r; });
    // The results are thrown away on purpose; the calls only move the attempt counter forward.
    for (int i = 0; i < GetParam().attempt; ++i) b.next();
    EXPECT_EQ(b.next(), GetParam().expected);
}

// In the last case 1000 * 2^4000 is far beyond what a double can hold. The delay has to come from
// the cap there, not from converting an overflowed value to an integer.
INSTANTIATE_TEST_SUITE_P(Delays, BackoffTableTest,
                         ::testing::Values(BackoffCase{0, 0.0, 1000},    // even tenth, no deviation
                                           BackoffCase{0, 0.05, 975},    // even tenth: minus floor(0.05 * 0.5 * 1000)
                                           BackoffCase{0, 0.15, 1075},   // odd tenth: plus
                                           BackoffCase{0, 0.999, 1499},  // odd tenth, almost the full half
                                           BackoffCase{1, 0.15, 2150}, BackoffCase{2, 0.45, 3100},
                                           BackoffCase{2, 0.55, 5000},     // 4000 + 1100, capped
                                           BackoffCase{3, 0.875, 4500},    // 8000 - 3500: below the cap
                                           BackoffCase{3, 0.15, 5000},     // 8000 + 600, capped
                                           BackoffCase{4000, 0.0, 5000}),  // very many attempts: still the cap, never 0
                         md::test::namedBy([](const BackoffCase& c) {
                             return "attempt " + std::to_string(c.attempt) + " random " + ::testing::PrintToString(c.random);
                         }));

TEST(BackoffTest, StaysWithinTheJitterBoundsOverManyAttempts) {
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 engine(7);
    Backoff b(1000, 5000, 0.5, [&] { return std::uniform_real_distribution<double>(0, 1)(engine); });
    bool sawBelow = false, sawAbove = false;
    for (int attempt = 0; attempt < 500; ++attempt) {
        // The exponent is held at 20 to keep the test's own arithmetic finite. This loses nothing:
        // from attempt 4 on the lower bound is already min(5000, 16000 * 0.5) = 5000, so both
        // bounds demand exactly the cap.
        const double base = 1000.0 * std::pow(2.0, std::min(attempt, 20));
        const int delay = b.next();
        EXPECT_GE(delay, std::min(5000.0, base * 0.5)) << "attempt " << attempt;
        EXPECT_LE(delay, std::min(5000.0, base * 1.5)) << "attempt " << attempt;
        // Only the first delay has a base of 1000, so only there does a comparison with 1000 tell
        // which way the jitter went.
        if (attempt == 0) {
            sawBelow = sawBelow || delay < 1000;
            sawAbove = sawAbove || delay > 1000;
        }
    }
    // One first delay shows a single direction. Resetting before each call gives 200 more samples
    // of the first delay, which lie between 500 and 1500, and it also shows that reset() really
    // goes back to the first step.
    for (int i = 0; i < 200; ++i) {
        b.reset();
        const int d = b.next();
        EXPECT_GE(d, 500);
        EXPECT_LE(d, 1500);
        sawBelow = sawBelow || d < 1000;
        sawAbove = sawAbove || d > 1000;
    }
    EXPECT_TRUE(sawBelow && sawAbove) << "the jitter goes both ways";
}

TEST_F(SocketIoClientTest, FailedAttemptsBackOffAndASuccessResetsTheDelay) {
    client->open();
    std::vector<int64_t> delays;
    for (int i = 0; i < 6; ++i) {
        server->fail(QStringLiteral("Connection refused"));
        delays.push_back(time.nextDueIn());
        time.advance(time.nextDueIn());
        // One attempt comes from open() and one from each retry so far, hence i + 2.
        ASSERT_EQ(rec->opened.size(), static_cast<size_t>(i + 2));
    }
    EXPECT_EQ(delays, (std::vector<int64_t>{1075, 2150, 4300, 5000, 5000, 5000}));
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal[0], "error:transport error: Connection refused");

    // The seventh attempt succeeds, and that resets the back-off. The loss after it waits 1075 ms
    // again and not the 5000 ms the sequence had reached.
    acceptHandshake();
    server->serverCloses();
    EXPECT_EQ(time.nextDueIn(), 1075);
    EXPECT_EQ(journal.back(), "disconnect:transport close");
}

TEST_F(SocketIoClientTest, ServerRestartReconnectsAndConnectsAgain) {
    connect();
    server->serverCloses(1006);
    EXPECT_FALSE(client->connected());
    time.advance(1075);
    ASSERT_EQ(rec->opened.size(), 2u);
    acceptHandshake();
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:transport close", "connect"}));
}

// Packet 1 is the Engine.IO close sent by the server inside a link that is still up. It is handled
// like a lost socket, with the same reason text and a retry, unlike the namespace disconnect 41 in
// the next test.
TEST_F(SocketIoClientTest, EngineClosePacketReconnects) {
    connect();
    server->serverText("1");
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:transport close"}));
    EXPECT_EQ(time.nextDueIn(), 1075);
}

// A 41 is a deliberate decision of the server, so retrying by itself would only work against it.
// The client is not finished, though: an explicit open() starts a new attempt, which it would not
// do after close().
TEST_F(SocketIoClientTest, ServerKickDoesNotReconnectUntilOpenedAgain) {
    connect();
    server->serverText("41");
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:io server disconnect"}));
    EXPECT_FALSE(rec->open);
    EXPECT_EQ(time.pendingCount(), 0u);
    time.advance(60000);
    EXPECT_EQ(rec->opened.size(), 1u);

    client->open();
    EXPECT_EQ(rec->opened.size(), 2u);
}

TEST_F(SocketIoClientTest, ConnectionTimesOutWithoutOpenOrConnect) {
    client->open();
    time.advance(19999);
    EXPECT_TRUE(journal.empty());
    time.advance(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"error:timeout"}));
    EXPECT_FALSE(rec->open);

    // The second attempt gets further than the first, and still the same limit of 20000 ms
    // applies. The Engine.IO open packet alone must not stop the timer, or a server that never
    // confirms the namespace would hold the client for ever.
    time.advance(1075);
    ASSERT_EQ(rec->opened.size(), 2u);
    server->serverText(kOpenPacket);  // Engine.IO opens, the namespace never answers
    time.advance(19999);
    // The one entry is still the time-out of the first attempt.
    EXPECT_EQ(journal.size(), 1u);
    time.advance(1);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal.back(), "error:timeout");
}

// A connection timer left running after the handshake would fire within the first 20000 ms step.
// The pings are there so that the heartbeat, with its 45000 ms window, cannot end the link over
// the 80000 ms in total.
TEST_F(SocketIoClientTest, NoTimeOutOnceConnected) {
    connect();
    for (int i = 0; i < 4; ++i) {
        time.advance(20000);
        server->serverText("2");
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(client->connected());
}

// With reconnection off a failure leaves no timer behind, but the client remains usable: the next
// attempt is simply up to the caller of open().
TEST_F(SocketIoClientTest, DisabledReconnectionStopsAfterAFailure) {
    SocketOptions o = chatOptions();
    o.reconnection = false;
    make(o);
    client->open();
    server->fail(QStringLiteral("refused"));
    EXPECT_EQ(time.pendingCount(), 0u);
    client->open();
    EXPECT_EQ(rec->opened.size(), 2u);
}

// --- how reconnection ends -------------------------------------------------------------------

// The client gives up by itself only when it will not try again, and says so after the failure's
// own handlers; close() is no such end.
enum class End { Kick, Lost, ClosedByTheApp };

struct StopCase {
    const char* what;
    bool reconnection;
    End end;
    // Reasons the stopped handlers must have heard, in order. An empty list means that they must
    // not run at all.
    std::vector<std::string> stops;
};

class SocketIoStops : public SocketIoClientTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SocketIoStops, OnlyWhenNoAttemptFollows) {
    SocketOptions o = chatOptions();
    o.reconnection = GetParam().reconnection;
    make(o);
    std::vector<std::string> order;
    // These handlers are added to the ones from make(), they do not replace them. The fixture's
    // lists therefore give the reasons, while this list gives the order between handlers of
    // different kinds.
    client->onError([&](const QString&) { order.push_back("error"); });
    client->onDisconnect([&](const QString&) { order.push_back("disconnect"); });
    client->onStopped([&](const QString&) { order.push_back("stopped"); });
    connect();
    switch (GetParam().end) {
    case End::Kick: server->serverText("41"); break;
    case End::Lost: server->serverCloses(1006); break;
    case End::ClosedByTheApp: client->close(); break;
    }
    EXPECT_EQ(stops, GetParam().stops);
    // Order and timers are checked only for the cases that stop. A lost link with reconnection on
    // rightly leaves a retry timer pending.
    if (!stops.empty()) {
        EXPECT_EQ(order, (std::vector<std::string>{"disconnect", "stopped"})) << "after the handlers of the failure itself";
        EXPECT_EQ(time.pendingCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, SocketIoStops,
                         ::testing::Values(StopCase{"server_kick", true, End::Kick, {"io server disconnect"}},
                                           StopCase{"lost_without_reconnection", false, End::Lost, {"reconnection off"}},
                                           StopCase{"lost_with_reconnection", true, End::Lost, {}},
                                           StopCase{"closed_by_the_app", true, End::ClosedByTheApp, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

// With a bound, the attempt that would be the seventh within a minute is not made: the client
// stops after the sixth fails. Attempts spread wider than that go on for ever.
TEST_F(SocketIoClientTest, BoundedAttemptsStopAtTheBoundWithinAMinute) {
    SocketOptions o = chatOptions();
    o.reconnectionAttemptsPerMinute = 6;
    make(o);
    client->open();
    // Five failures, each followed by a retry, bring the number of attempts to six, counting the
    // one from open(). All of them fall within 17525 ms, so the sixth failure below meets the
    // bound.
    for (int i = 0; i < 5; ++i) {
        server->fail(QStringLiteral("Connection refused"));
        ASSERT_EQ(time.pendingCount(), 1u) << "retry " << i + 1;
        time.advance(time.nextDueIn());
    }
    ASSERT_EQ(rec->opened.size(), 6u);
    EXPECT_TRUE(stops.empty());
    EXPECT_LT(time.monotonicMs(), SocketIoClient::kAttemptWindowMs) << "1075 + 2150 + 4300 + 5000 + 5000 ms";
    server->fail(QStringLiteral("Connection refused"));
    EXPECT_EQ(stops, (std::vector<std::string>{"6 attempts within a minute"}));
    EXPECT_EQ(journal.back(), "error:transport error: Connection refused");
    EXPECT_EQ(time.pendingCount(), 0u);
    // Waiting until the minute is long over shows that the stop lasts: the window sliding past the
    // old attempts does not wake the client up again.
    time.advance(120000);
    EXPECT_EQ(rec->opened.size(), 6u);

    client->open();  // a new start has the whole bound again
    EXPECT_EQ(rec->opened.size(), 7u);
    server->fail(QStringLiteral("Connection refused"));
    EXPECT_EQ(time.pendingCount(), 1u);
}

TEST_F(SocketIoClientTest, BoundedAttemptsThatSpreadOverMinutesGoOn) {
    SocketOptions o = chatOptions();
    o.reconnectionAttemptsPerMinute = 6;
    make(o);
    client->open();
    // A round takes the 20000 ms time-out plus a back-off delay, so 21075 ms at first and 25000 ms
    // once the cap is reached. No minute then holds more than three attempts, and the bound of six
    // is not met even after 13.
    for (int i = 0; i < 12; ++i) {
        time.advance(20000);  // each attempt times out: about three attempts a minute
        ASSERT_EQ(time.pendingCount(), 1u) << "attempt " << i + 1;
        time.advance(time.nextDueIn());
    }
    EXPECT_EQ(rec->opened.size(), 13u);
    EXPECT_TRUE(stops.empty());
}

// A link closed for a message above the size limit is told to the oversized handlers after the
// disconnect handlers; the connection after it does not count as a success, so the same message
// coming again on every new link backs off and reaches the bound instead of reconnecting at once.
TEST_F(SocketIoClientTest, LinksClosedForTooLargeMessagesBackOffToTheBound) {
    SocketOptions o = chatOptions();
    o.reconnectionAttemptsPerMinute = 6;
    make(o);
    client->open();
    std::vector<int64_t> delays;
    for (int i = 0; i < 6; ++i) {
        // The client reconnects through its own timer here, so only the server side is played.
        // connect() would call open() as well, which is meant for the first attempt alone.
        acceptHandshake();
        ASSERT_TRUE(client->connected());
        journal.clear();
        server->serverCloses(SocketIoClient::kCloseMessageTooBig, QStringLiteral("Maximum framesize exceeded"));
        EXPECT_EQ(journal, (std::vector<std::string>{"disconnect:transport close"}));
        EXPECT_EQ(oversized.size(), size_t(i + 1));
        // After the sixth closure the client has stopped, so there is no timer left whose due time
        // could be read.
        if (time.pendingCount() == 0) break;
        delays.push_back(time.nextDueIn());
        time.advance(time.nextDueIn());
    }
    EXPECT_EQ(delays, (std::vector<int64_t>{1075, 2150, 4300, 5000, 5000}));
    // The handlers hear -1 because the link was closed before the message reached the client, so
    // its size is not known. A message the client drops itself is reported with its real size
    // instead.
    EXPECT_EQ(oversized, std::vector<int64_t>(6, -1));
    EXPECT_EQ(stops, (std::vector<std::string>{"6 attempts within a minute"}));

    // Another close code after a connection resets the delay as before.
    make(chatOptions());
    // One failure first moves the back-off to its second step. Without it, the 1075 below would be
    // expected whether or not the successful connection had reset the delay.
    client->open();
    server->fail(QStringLiteral("refused"));
    time.advance(time.nextDueIn());
    acceptHandshake();
    server->serverCloses(1006);
    EXPECT_EQ(time.nextDueIn(), 1075);
    EXPECT_TRUE(oversized.size() == 6u) << "only 1009 is a size-limit close";
}

// --- close ----------------------------------------------------------------------------------

TEST_F(SocketIoClientTest, CloseDuringBackoffStopsReconnectionForGood) {
    client->open();
    server->fail(QStringLiteral("refused"));
    ASSERT_EQ(time.pendingCount(), 1u);
    client->close();
    EXPECT_EQ(time.pendingCount(), 0u);
    time.advance(120000);
    client->open();
    EXPECT_EQ(rec->opened.size(), 1u);
}

// The client says goodbye with a 41 before it drops the socket. The caller asked for the end and
// needs no news of it, so neither the disconnect nor the stopped handlers run. Later calls to
// emit() and open() have no effect.
TEST_F(SocketIoClientTest, CloseWhileConnectedIsQuietAndFinal) {
    connect();
    client->close();
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"41"}));
    EXPECT_FALSE(rec->open);
    EXPECT_FALSE(client->connected());
    EXPECT_TRUE(journal.empty()) << "close() runs no handler";
    EXPECT_EQ(time.pendingCount(), 0u);
    client->emit("client-sent-chat", Json("late"));
    client->open();
    EXPECT_EQ(rec->opened.size(), 1u);
    EXPECT_EQ(rec->sent.size(), 1u);
}

TEST_F(SocketIoClientTest, CloseWhileOpeningCancelsTheTimeOut) {
    client->open();
    client->close();
    EXPECT_EQ(time.pendingCount(), 0u);
    time.advance(60000);
    EXPECT_TRUE(journal.empty());
}

// Packets that arrive while a handler runs wait until it has returned, so handlers do not nest.
// That is why "nested done" comes before "other". The first "ev" handler then closes the client,
// and the second one must not run even though its event was already being dispatched.
TEST_F(SocketIoClientTest, CloseInsideAHandlerStopsTheRestOfTheDispatch) {
    connect();
    std::vector<std::string> seen;
    client->on("ev", [&](const Json& a) {
        seen.push_back("first:" + a[0].get<std::string>());
        client->close();
    });
    client->on("ev", [&](const Json&) { seen.push_back("second"); });
    client->on("other", [&](const Json&) { seen.push_back("other"); });
    client->on("nested", [&](const Json&) {
        server->serverText(R"(42["other"])");  // arrives while this handler runs
        server->serverText(R"(42["ev","one"])");
        seen.push_back("nested done");
    });
    server->serverText(R"(42["nested"])");
    EXPECT_EQ(seen, (std::vector<std::string>{"nested done", "other", "first:one"}));
    EXPECT_EQ(time.pendingCount(), 0u);
}

// --- events and acknowledgements --------------------------------------------------------------

TEST_F(SocketIoClientTest, DeliversEventArgumentsAsAnArrayToEveryHandlerInOrder) {
    connect();
    std::vector<std::string> seen;
    Json record;
    // Handlers receive the arguments as one array without the event name, even when there is just
    // one argument. Here that argument is itself a JSON text, which is why the handler parses it a
    // second time.
    client->on("server-sent-chat", [&](const Json& a) {
        seen.push_back("1:" + a.dump());
        record = Json::parse(a.at(0).get<std::string>());
    });
    client->on("server-sent-chat", [&](const Json& a) { seen.push_back("2:" + a.dump()); });
    client->on("server-sent-delete-chat", [&](const Json& a) { seen.push_back("del:" + a.dump()); });
    server->serverText(R"(42["server-sent-chat","{\"Id\":1,\"Name\":\"Ti\u1ebfng\"}"])");
    server->serverText(R"(42["server-sent-delete-chat",7,"extra"])");
    // An event without arguments gives an empty array, not null, so handlers can index or count it
    // in the same way.
    server->serverText(R"(42["server-sent-delete-chat"])");
    server->serverText(R"(42["nobody-listens",1])");
    EXPECT_EQ(seen, (std::vector<std::string>{R"(1:["{\"Id\":1,\"Name\":\"Tiếng\"}"])", R"(2:["{\"Id\":1,\"Name\":\"Tiếng\"}"])",
                                              R"(del:[7,"extra"])", "del:[]"}));
    EXPECT_EQ(record["Id"], 1);
}

// An array turns into separate arguments, any other value becomes one argument, and null becomes
// none. JSON passed as text stays text, so its quotes are escaped on the wire. "connect" is
// reserved by the protocol for the client's own use, so the last emit sends nothing.
TEST_F(SocketIoClientTest, EmitSpreadsAnArrayIntoArguments) {
    connect();
    client->emit("a", Json::array({R"({"customer_id":42})", 5}));
    client->emit("b", Json(R"({"customer_id":42})"));
    client->emit("c", Json());
    client->emit("connect", Json("reserved"));
    EXPECT_EQ(rec->sent, (std::vector<std::string>{R"(42["a","{\"customer_id\":42}",5])", R"(42["b","{\"customer_id\":42}"])",
                                                   R"(42["c"])"}));
}

// Only an emit with a callback uses up an id, and the id stands right after the packet type: 42
// plus 0 gives 420, and the next one is 421 although a plain emit lies between them. Replies carry
// the id behind 43 and may arrive in any order.
TEST_F(SocketIoClientTest, AcknowledgementsMatchTheirEmitById) {
    connect();
    std::vector<std::string> acks;
    client->emit("first", Json("x"), [&](const Json& a) { acks.push_back("first:" + a.dump()); });
    client->emit("plain", Json("y"));
    client->emit("second", Json("z"), [&](const Json& a) { acks.push_back("second:" + a.dump()); });
    ASSERT_EQ(rec->sent.size(), 3u);
    EXPECT_EQ(rec->sent[0], R"(420["first","x"])");
    EXPECT_EQ(rec->sent[1], R"(42["plain","y"])");
    EXPECT_EQ(rec->sent[2], R"(421["second","z"])");

    server->serverText(R"(431["ok",{"n":2}])");
    server->serverText(R"(430[])");
    // A callback is forgotten once it has been answered, so a repeated id is as unknown as one
    // never given out. Both are logged and dropped.
    server->serverText(R"(430["again"])");  // answered already
    server->serverText(R"(437[])");         // never asked
    EXPECT_EQ(acks, (std::vector<std::string>{R"(second:["ok",{"n":2}])", "first:[]"}));
    EXPECT_GE(logs.size(), 2u);
}

TEST_F(SocketIoClientTest, AcknowledgementsOfALostLinkAreNotMatchedOnTheNextOne) {
    connect();
    int calls = 0;
    client->emit("q", Json("x"), [&](const Json&) { ++calls; });
    server->serverCloses();
    time.advance(1075);
    acceptHandshake();
    // The reply carries the id of an emit on the old link. Its callback went with that link and
    // must not be run by anything the new one delivers.
    server->serverText(R"(430[])");
    EXPECT_EQ(calls, 0);
    client->emit("q", Json("y"), [&](const Json&) { ++calls; });
    // Ids go on counting across links and do not start again at 0. Otherwise a stray reply to the
    // old id 0 could be taken for the answer to this emit.
    EXPECT_EQ(rec->sent.back(), R"(421["q","y"])");
    server->serverText(R"(431[])");
    EXPECT_EQ(calls, 1);
}

// In 4215 the type is 42 and the id 15, and the answer is 4315 with an empty argument list. It
// goes out after the handlers have run, and also when no handler is registered, since the server
// waits for it either way.
TEST_F(SocketIoClientTest, AnswersTheServersAcknowledgementRequestAfterTheHandlers) {
    connect();
    client->on("server-asks", [&](const Json& a) {
        EXPECT_EQ(a, Json::array({"x"}));
        EXPECT_TRUE(rec->sent.empty());
    });
    server->serverText(R"(4215["server-asks","x"])");
    server->serverText(R"(4216["unhandled"])");
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"4315[]", "4316[]"}));
}

TEST_F(SocketIoClientTest, EmitsBeforeConnectAreSentInOrderBeforeTheConnectHandlers) {
    size_t sentWhenConnected = 0;
    // Comes after the fixture's own connect handler and notes how much had been sent by then. Four
    // packets, the 40 and the three queued events, show that the queue is emptied before any
    // connect handler could emit something ahead of it.
    client->onConnect([&] { sentWhenConnected = rec->sent.size(); });
    client->emit("one", Json("1"));
    client->open();
    // The queued emit still gets its acknowledgement id, which is why it appears as 420 while its
    // neighbours have none.
    client->emit("two", Json("2"), [](const Json&) {});
    server->serverText(kOpenPacket);
    client->emit("three", Json("3"));
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"40"}));
    server->serverText(R"(40{"sid":"s"})");
    EXPECT_EQ(rec->sent, (std::vector<std::string>{"40", R"(42["one","1"])", R"(420["two","2"])", R"(42["three","3"])"}));
    EXPECT_EQ(sentWhenConnected, 4u);
}

TEST_F(SocketIoClientTest, OversizedPacketIsDroppedInsteadOfKillingTheLink) {
    client->open();
    // The limit is the one the server announces in its open packet, here 64. A server may close
    // the link on a longer packet, so the client drops the 100-character event itself, logs it
    // once and goes on with the next.
    acceptHandshake(R"(0{"sid":"e","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":64})");
    rec->sent.clear();
    logs.clear();
    client->emit("big", Json(std::string(100, 'x')));
    client->emit("small", Json("ok"));
    EXPECT_EQ(rec->sent, (std::vector<std::string>{R"(42["small","ok"])"}));
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_TRUE(client->connected());
}

// --- malformed input ------------------------------------------------------------------------

struct BadFrame {
    const char* name;
    std::string frame;
    // True sends the bytes as a binary WebSocket frame instead of a text frame.
    bool binary = false;
};

// GoogleTest finds this overload by argument type and uses it to print a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadFrame& f, std::ostream* os) { *os << f.name; }

class MalformedPacketTest : public SocketIoClientTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(MalformedPacketTest, IsLoggedAndDroppedWithoutHarm) {
    connect();
    std::vector<std::string> seen;
    // These are event names that occur in the bad frames, so a frame that was wrongly accepted
    // would reach a handler and show up in seen.
    for (const char* ev : {"some", "bin", "connect", "foo", "ev"}) {
        client->on(ev, [&seen, ev](const Json& a) { seen.push_back(std::string(ev) + a.dump()); });
    }
    int ackCalls = 0;
    // Leaves a callback waiting under id 0. The malformed acknowledgement 430{"x":1} thus carries
    // an id that does exist, and it must be refused for its payload and not for an unknown id.
    client->emit("q", Json(), [&](const Json&) { ++ackCalls; });
    rec->sent.clear();
    logs.clear();

    if (GetParam().binary) {
        server->serverBinary(QByteArray::fromStdString(GetParam().frame));
    } else {
        server->serverText(GetParam().frame);
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ackCalls, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(rec->open);
    EXPECT_EQ(rec->closeCalls, 0);
    EXPECT_TRUE(rec->sent.empty());
    // Exactly one line: the frame is neither dropped in silence nor reported twice.
    EXPECT_EQ(logs.size(), 1u);

    // The link still works afterwards.
    server->serverText(R"(42["ev","fine"])");
    EXPECT_EQ(seen, (std::vector<std::string>{R"(ev["fine"])"}));
}

// Each frame breaks one rule: a wrong or unknown packet type, a payload where none belongs, a
// payload of the wrong shape, another namespace, a reserved name, or an id that is too large for a
// 64-bit signed integer. Binary events and acknowledgements count among them, because this client
// handles text only.
INSTANTIATE_TEST_SUITE_P(
    Frames, MalformedPacketTest,
    ::testing::Values(BadFrame{"TruncatedJson", R"(442["some","data")"}, BadFrame{"SecondOpenPacket", "0[]"},
                      BadFrame{"PingWithPayload", R"(2[true,"foo"])"}, BadFrame{"PingNamedConnect", R"(2["connect"])"},
                      BadFrame{"UnknownEngineType", "999"},
                      BadFrame{"BinaryEvent", R"(451-["bin",{"_placeholder":true,"num":0}])"},
                      BadFrame{"BinaryAck", R"(461-0[{"_placeholder":true,"num":0}])"}, BadFrame{"EmptyFrame", ""},
                      BadFrame{"BinaryFrame", std::string("\x04\x01\x02", 3), true}, BadFrame{"EmptyMessage", "4"},
                      BadFrame{"AckWithoutId", R"(43[])"}, BadFrame{"ConnectWithGarbage", "40garbage"},
                      BadFrame{"EventNotAnArray", R"(42{"ev":1})"}, BadFrame{"EventNameNotText", R"(42[true,"foo"])"},
                      BadFrame{"EventEmptyArray", "42[]"}, BadFrame{"ReservedEventName", R"(42["connect"])"},
                      BadFrame{"AckNotAnArray", R"(430{"x":1})"}, BadFrame{"OtherNamespace", R"(42/admin,["ev","x"])"},
                      BadFrame{"UnknownSocketType", R"(49["ev"])"}, BadFrame{"DisconnectWithPayload", R"(41{"x":1})"},
                      BadFrame{"PongFromServer", "3"}, BadFrame{"UpgradePacket", "5"},
                      BadFrame{"IdOutOfRange", R"(4299999999999999999999["ev"])"}),
    [](const ::testing::TestParamInfo<BadFrame>& info) { return std::string(info.param.name); });

// --- lifetime -------------------------------------------------------------------------------

enum class Hook { Event, Connect, Disconnect, Error, Ack, Stopped, Oversized };

// Gives each case its suffix in the test name, so the texts have to be unique and made of letters,
// digits or underscores.
std::string hookName(Hook h) {
    switch (h) {
    case Hook::Event: return "Event";
    case Hook::Connect: return "Connect";
    case Hook::Disconnect: return "Disconnect";
    case Hook::Error: return "Error";
    case Hook::Ack: return "Ack";
    case Hook::Stopped: return "Stopped";
    case Hook::Oversized: return "Oversized";
    }
    // Reached only with a value outside the enumeration. There is no default label above, which
    // lets compilers that check switches point out a newly added hook.
    return "Unknown";
}

class DestroyInsideHandlerTest : public SocketIoClientTest, public ::testing::WithParamInterface<Hook> {};

// Handlers may destroy the client that is calling them. The dispatch loop then has to notice this
// before it touches a member again: no further handler may run, the transport must be gone and no
// timer may stay behind. The first switch registers the handlers, the second provokes the event
// that runs them.
TEST_P(DestroyInsideHandlerTest, LeavesNothingBehind) {
    bool laterHandlerRan = false;
    // The lambda is copied into the handlers by value, and the client owns those copies. Resetting
    // the client thus also destroys the very handler that is running, which is part of what is
    // tested.
    const auto destroy = [this] { client.reset(); };
    const auto later = [&laterHandlerRan] { laterHandlerRan = true; };
    switch (GetParam()) {
    case Hook::Event:
        client->on("ev", [=](const Json&) { destroy(); });
        client->on("ev", [=](const Json&) { later(); });
        client->on("next", [=](const Json&) { later(); });
        break;
    case Hook::Connect:
        client->onConnect(destroy);
        client->onConnect(later);
        break;
    case Hook::Disconnect:
        client->onDisconnect([=](const QString&) { destroy(); });
        client->onDisconnect([=](const QString&) { later(); });
        break;
    case Hook::Error:
        client->onError([=](const QString&) { destroy(); });
        client->onError([=](const QString&) { later(); });
        break;
    // The destroying callback cannot be registered here. It belongs to a single emit and is passed
    // along with it in the second switch.
    case Hook::Ack: client->on("next", [=](const Json&) { later(); }); break;
    case Hook::Stopped:
        client->onStopped([=](const QString&) { destroy(); });
        client->onStopped([=](const QString&) { later(); });
        break;
    case Hook::Oversized:
        client->onOversized([=](int64_t) { destroy(); });
        client->onOversized([=](int64_t) { later(); });
        client->on("next", [=](const Json&) { later(); });
        break;
    }
    const auto record = rec;
    client->open();
    switch (GetParam()) {
    case Hook::Event:
        acceptHandshake();
        server->serverText(R"(42["ev"])");
        break;
    case Hook::Connect: acceptHandshake(); break;
    case Hook::Disconnect:
        acceptHandshake();
        server->serverText("41");
        break;
    case Hook::Error: server->fail(QStringLiteral("refused")); break;
    case Hook::Ack:
        acceptHandshake();
        client->emit("q", Json(), [=](const Json&) { destroy(); });
        server->serverText("430[]");
        break;
    case Hook::Stopped:
        acceptHandshake();
        server->serverText("41");
        break;
    case Hook::Oversized:
        acceptHandshake();
        server->serverCloses(SocketIoClient::kCloseMessageTooBig);
        break;
    }
    // From here on server points to a destroyed transport, so the checks go through the shared
    // record.
    EXPECT_EQ(client, nullptr);
    EXPECT_TRUE(record->destroyed);
    EXPECT_FALSE(laterHandlerRan);
    EXPECT_EQ(time.pendingCount(), 0u);
    // Would run anything still scheduled, which by now could only act on a client that no longer
    // exists.
    time.advance(100000);
}

INSTANTIATE_TEST_SUITE_P(Hooks, DestroyInsideHandlerTest,
                         ::testing::Values(Hook::Event, Hook::Connect, Hook::Disconnect, Hook::Error, Hook::Ack, Hook::Stopped,
                                           Hook::Oversized),
                         [](const ::testing::TestParamInfo<Hook>& info) { return hookName(info.param); });

TEST_F(SocketIoClientTest, DestroyingWithAReconnectionPendingCancelsIt) {
    client->open();
    server->fail(QStringLiteral("refused"));
    ASSERT_GT(time.pendingCount(), 0u);
    const auto record = rec;
    client.reset();
    EXPECT_EQ(time.pendingCount(), 0u);
    EXPECT_TRUE(record->destroyed);
}

// The destructor takes leave like close() does: it sends 41 and cancels the heartbeat timer, whose
// callback would otherwise outlive the client.
TEST_F(SocketIoClientTest, DestroyingWhileConnectedSaysGoodbyeAndStopsTheHeartbeat) {
    connect();
    const auto record = rec;
    client.reset();
    EXPECT_EQ(record->sent, (std::vector<std::string>{"41"}));
    EXPECT_EQ(time.pendingCount(), 0u);
}

TEST_F(SocketIoClientTest, ThrowingHandlerIsLoggedAndTheNextOneStillRuns) {
    connect();
    bool secondRan = false;
    // The event has no arguments, so at(5) throws out_of_range. One faulty handler must neither
    // keep the others from running nor cost the link.
    client->on("ev", [](const Json& a) { (void)a.at(5); });
    client->on("ev", [&](const Json&) { secondRan = true; });
    server->serverText(R"(42["ev"])");
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_TRUE(client->connected());
}

// --- JSON reader --------------------------------------------------------------------------------

// The value with its types spelled out, so that 5 and 5u or 1 and 1.0 do not compare equal.
std::string typed(const Json& v) {
    // dump() writes 5 for a signed and an unsigned number alike, and comparing two Json values
    // converts between number types. The prefixes i, u and f make that difference visible. Members
    // are written in stored order, so a different key order shows up as well.
    switch (v.type()) {
    case Json::value_t::object: {
        std::string out = "{";
        for (const auto& [k, x] : v.items()) out += k + ":" + typed(x) + ",";
        return out + "}";
    }
    case Json::value_t::array: {
        std::string out = "[";
        for (const auto& x : v) out += typed(x) + ",";
        return out + "]";
    }
    case Json::value_t::number_integer: return "i" + v.dump();
    case Json::value_t::number_unsigned: return "u" + v.dump();
    case Json::value_t::number_float: return "f" + v.dump();
    // Strings, booleans and null need no prefix: strings are dumped with their quotes, so none of
    // these can be mistaken for another.
    default: return v.dump();
    }
}

class JsonReaderParityTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonReaderParityTest, AgreesWithJsonParse) {
    const std::string& text = GetParam();
    // With the last argument false the library returns a discarded value for invalid text instead
    // of throwing, so one call serves both the valid and the invalid documents.
    const Json reference = Json::parse(text, nullptr, false);
    Json ours;
    const bool ok = parseJsonText(text, ours);
    // Both readers must agree on refusal too. Accepting more than the reference does is as much a
    // failure as accepting less.
    ASSERT_EQ(ok, !reference.is_discarded()) << "reference: " << (reference.is_discarded() ? "invalid" : reference.dump());
    if (ok) EXPECT_EQ(typed(ours), typed(reference));
}

// The edges of the number types are here: 18446744073709551615 still fits an unsigned 64-bit
// integer, while one more has to become a float. 1e-400 is valid and rounds to zero, 1e400
// overflows and is refused. The last byte sequences are malformed UTF-8: a bad continuation byte,
// an overlong form, an encoded surrogate and a code point above U+10FFFF.
INSTANTIATE_TEST_SUITE_P(Documents, JsonReaderParityTest,
                         ::testing::Values(
                             // valid
                             "{}", "[]", " \t\n{ \"k\" : \"v\" } \r\n", R"({"z":1,"a":[1,2,{"c":null}],"m":{}})",
                             R"({"a":1,"a":2,"b":3})", R"("\"\\\/\b\f\n\r\t")", R"("\u00e9\ud83d\ude00\u0041")",
                             "\"Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xF0\x9F\x98\x80\"", R"("0123456789abcdef\"0123456\\78")",
                             R"(["server-sent-chat","{\"Id\":1,\"Content\":\"a\\\\b\"}"])", "true", "false", "null", "0", "-0",
                             "-9223372036854775808", "9223372036854775807", "9223372036854775808", "18446744073709551615",
                             "18446744073709551616", "-9223372036854775809", "1.5e3", "-1E-2", "0.1", "1e-400", "[1,[2,[3,[4]]]]",
                             // invalid
                             "", " ", "{", "[1,]", R"({"a":1,})", R"({"a" 1})", "{1:2}", "01", "1.", ".5", "-", "1e", "+1",
                             "\"abc", R"("\x")", R"("\u12")", R"("\ud800")", R"("\ud800\u0041")", R"("\udc00")",
                             std::string("\"a\x01"
                                         "b\""),
                             "tru", "nul", "[1 2]", R"({"a":1}x)", "1e400", "NaN", "\"\xC3\x28\"", "\"\xC0\xAF\"",
                             "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"abc\\"),
                         md::test::numberedBy([](const std::string& text) { return text.substr(0, 24); }));

// Objects above the size the reader scans in place go through its key index: repeated keys must
// still keep their first place and take the last value, at every nesting level.
TEST(JsonReaderTest, ObjectsOfManyKeysWithRepeatsAgreeWithJsonParse) {
    // Names repeat after keys / 2 + 1 members. With 16 members there are nine names, k0 to k8; the
    // tenth member is k0 again and gives it the value 9, while k7 and k8 keep 7 and 8. The sizes
    // run from small objects to 5000 members so that both ways of looking up a key are used.
    for (int keys : {15, 16, 17, 40, 5000}) {
        SCOPED_TRACE(keys);
        std::string inner = "{";
        for (int i = 0; i < keys; ++i)
            inner += (i ? ",\"k" : "\"k") + std::to_string(i % (keys / 2 + 1)) + "\":" + std::to_string(i);
        inner += "}";
        // The same object is placed under "a", twice in an array, and under a second "a" that must
        // replace the first. Repeats are thus resolved in the outer object as well as in the
        // nested ones.
        const std::string text = R"({"a":)" + inner + R"(,"b":[)" + inner + "," + inner + R"(],"a":)" + inner + "}";
        Json ours;
        ASSERT_TRUE(parseJsonText(text, ours));
        EXPECT_EQ(typed(ours), typed(Json::parse(text)));
    }
}

TEST(JsonReaderTest, ReadJsonSaysWhyATextIsNotJson) {
    std::string error;
    EXPECT_EQ(readJson(R"({"a":[1,2]})", &error), Json::parse(R"({"a":[1,2]})"));
    EXPECT_TRUE(error.empty());

    EXPECT_FALSE(readJson(R"({"a":1,})", &error));
    // Stays in place only if Json::parse accepts the text, and then the comparison below fails
    // with a message that explains itself.
    std::string reference = "Json::parse read it";
    try {
        reference = Json::parse(R"({"a":1,})").dump();
    } catch (const Json::exception& e) {
        reference = e.what();
    }
    // For a plain syntax error the text must be the library's own, word for word.
    EXPECT_EQ(error, reference);
    EXPECT_FALSE(readJson("[1e400]", &error));
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
    // The brackets are balanced, so Json::parse would accept this text. The refusal comes from the
    // reader's own depth limit, and the error has to name it.
    EXPECT_FALSE(readJson(std::string(300, '[') + std::string(300, ']'), &error));
    EXPECT_NE(error.find("256"), std::string::npos) << error;
}

// 200 levels pass, whereas 100000 must be refused while reading. A reader that went one call
// deeper for each bracket without counting would crash before it found the end of the text.
TEST(JsonReaderTest, RefusesNestingDeeperThanItsLimit) {
    Json out;
    EXPECT_TRUE(parseJsonText(std::string(200, '[') + std::string(200, ']'), out));
    EXPECT_FALSE(parseJsonText(std::string(100000, '['), out)) << "must not exhaust the stack";
}

// --- message size limit -----------------------------------------------------------------------

// A message above the limit is dropped before it is decoded; the link stays up and the next
// message is handled as usual.
struct OversizedCase {
    const char* what;
    // In bytes, and passed on as maxMessageBytes.
    int64_t limit;
    std::string content;  // the event's one text argument
    // A message exactly at the limit still passes. With 1024, a content of 999 bytes plus the 25
    // of the frame makes 1024 and is delivered; 1000 bytes make 1025 and are dropped.
    bool delivered;
};

class SocketIoOversized : public SocketIoClientTest, public ::testing::WithParamInterface<OversizedCase> {};

TEST_P(SocketIoOversized, DropsOnlyWhatIsAboveTheLimit) {
    SocketOptions o = chatOptions();
    o.maxMessageBytes = GetParam().limit;
    make(o);
    connect();
    std::vector<std::string> got;
    client->on("server-sent-chat", [&](const Json& a) { got.push_back(a.at(0).get<std::string>()); });
    server->serverText("42" + Json::array({"server-sent-chat", GetParam().content}).dump());
    // Sent in each case, so that a dropped message is shown to leave the link and the following
    // traffic alone.
    server->serverText(R"(42["server-sent-chat","after"])");
    const std::vector<std::string> expected =
        GetParam().delivered ? std::vector<std::string>{GetParam().content, "after"} : std::vector<std::string>{"after"};
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(journal.empty()) << "no error, no disconnect";
    const bool logged = std::any_of(logs.begin(), logs.end(), [](const QString& l) { return l.contains("above the limit"); });
    EXPECT_EQ(logged, !GetParam().delivered);
    // The oversized handlers hear of the dropped message with its size.
    ASSERT_EQ(oversized.size(), GetParam().delivered ? 0u : 1u);
    if (!oversized.empty()) EXPECT_GT(oversized[0], GetParam().limit);
}

// The frame around the content is 25 bytes: 42["server-sent-chat",""]
INSTANTIATE_TEST_SUITE_P(Sizes, SocketIoOversized,
                         ::testing::Values(OversizedCase{"well_below", 1 << 20, std::string(1000, 'x'), true},
                                           OversizedCase{"exactly_at", 1024, std::string(1024 - 25, 'x'), true},
                                           OversizedCase{"one_above", 1024, std::string(1024 - 24, 'x'), false},
                                           // 400 characters of three bytes each: 1,200 bytes, though only 424 UTF-16 units.
                                           OversizedCase{"counted_in_utf8", 1024,
                                                         [] {
                                                             // Built from byte escapes, so the size does not
                                                             // depend on how the compiler reads this source file.
                                                             // A check that counted QString units would let this
                                                             // message through.
                                                             std::string s;
                                                             for (int i = 0; i < 400; ++i) s += "\xE1\xBB\x87";  // ệ
                                                             return s;
                                                         }(),
                                                         false},
                                           OversizedCase{"two_megabytes_at_the_default", 1 << 20, std::string(2 << 20, 'x'),
                                                         false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The count is taken from UTF-16 text, where the emoji takes two units but four bytes, not three
// for each unit. The mixed string is compared with Qt's own conversion, so the expected number is
// not worked out by hand.
TEST(SocketIoUtf8Size, CountsEveryKindOfCharacter) {
    EXPECT_EQ(SocketIoClient::utf8Size(QString()), 0);
    EXPECT_EQ(SocketIoClient::utf8Size(QStringLiteral("abc")), 3);
    EXPECT_EQ(SocketIoClient::utf8Size(QString::fromUtf8("é")), 2);
    EXPECT_EQ(SocketIoClient::utf8Size(QString::fromUtf8("ệ")), 3);
    EXPECT_EQ(SocketIoClient::utf8Size(QString::fromUtf8("⚽")), 3);
    EXPECT_EQ(SocketIoClient::utf8Size(QString::fromUtf8("😀")), 4);
    const QString mixed = QString::fromUtf8("Xin chào ⚽ 😀");
    EXPECT_EQ(SocketIoClient::utf8Size(mixed), mixed.toUtf8().size());
}

}  // namespace
}  // namespace md
