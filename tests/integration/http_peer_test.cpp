// The app's HTTP client against a raw peer that misbehaves the way real servers and networks do:
// redirects to other servers, answers over the size limit, headers that cannot frame a body, a
// stalled answer after an upload, and a connection dropped after a charge was asked for.
#include "fakes/event_loop.h"
#include "fakes/raw_http_peer.h"
#include "platform/qt_http.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <string>

namespace md {
namespace {

using test::PeerConnection;
using test::PeerRequest;
using test::RawHttpPeer;

// `calls` counts every callback, while `result` and `ms` keep the values of the latest one.
// `result` stays empty when no callback came in time.
struct Outcome {
    std::optional<HttpResult> result;
    int calls = 0;
    qint64 ms = 0;
};

// One request through the client; waits for its callback (and a little longer for a second one).
Outcome send(QtHttpClient& http, const HttpRequest& request, int waitMs = 10000) {
    // Shared with the callback, which may still run after this function has given up waiting; a
    // local captured by reference would be gone by then.
    auto out = std::make_shared<Outcome>();
    QElapsedTimer clock;
    clock.start();
    http.send(request, [out, clock](const HttpResult& r) {
        ++out->calls;
        out->result = r;
        out->ms = clock.elapsed();
    });
    waitFor([&] { return out->result.has_value(); }, waitMs);
    // The condition is never true, so this waits out its 150 ms and lets a repeated callback show
    // up in `calls`. It does not add to `ms`, which is taken inside the callback.
    waitFor([] { return false; }, 150);
    return *out;
}

// Sets only the URL and headers; tests that need a POST, form fields or `sendOnce` change the
// returned request before sending it.
HttpRequest get(const QString& url, NameValues headers = {}) {
    HttpRequest r;
    r.url = url;
    r.headers = std::move(headers);
    return r;
}

// -1 stands for both no callback and a result without a response, so a comparison with a real
// status fails instead of reading an empty optional.
int statusOf(const Outcome& o) { return o.result && o.result->response ? o.result->response->status : -1; }

TEST(QtHttpClientPeer, FollowsARedirectOnlyWithinTheSameOriginAndNeverCarriesTheTokenAway) {
    RawHttpPeer elsewhere([](PeerConnection& c, const PeerRequest&) { c.answer(200, R"({"stolen":true})"); });
    ASSERT_TRUE(elsewhere.listen());
    // Captured by reference and changed before each case, because absolute targets contain a port
    // that is known only after listen().
    QString location;
    RawHttpPeer server([&location](PeerConnection& c, const PeerRequest& r) {
        if (r.target == "/target") c.answer(200, R"({"status_code":"00"})");
        else c.write("HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
    });
    ASSERT_TRUE(server.listen());
    const NameValues token{{QStringLiteral("Authorization"), QStringLiteral("Bearer secret-token")}};

    struct Case {
        const char* name;
        QString location;
        bool followed;
    };
    // An origin is scheme, host and port, and each refused case changes just one of them. The
    // localhost case names the same port, so following it could reach this very peer and would
    // raise its /target count.
    const Case cases[] = {
        {"same origin, relative", QStringLiteral("/target"), true},
        {"same origin, absolute", server.url(QStringLiteral("/target")), true},
        {"another port", elsewhere.url(QStringLiteral("/target")), false},
        {"another host name for the same peer", QStringLiteral("http://localhost:%1/target").arg(server.port()), false},
        {"another scheme", QStringLiteral("https://127.0.0.1:%1/target").arg(server.port()), false},
    };
    QtHttpClient http;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        location = c.location;
        // One server serves all the cases and its request list keeps growing, so each case
        // compares with the count taken just before it.
        const int before = server.countOf("/target");
        const Outcome o = send(http, get(server.url(QStringLiteral("/start")), token));
        ASSERT_TRUE(o.result.has_value());
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.result->state, RequestState::Finished) << o.result->errorMessage.toStdString();
        if (c.followed) {
            EXPECT_EQ(statusOf(o), 200);
            ASSERT_EQ(server.countOf("/target"), before + 1);
            // The followed request is the last one read, so this checks that the token survives a
            // redirect within the origin.
            EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer secret-token");
        } else {
            // The redirect itself is the answer: an HTTP failure, and nothing went to the other address.
            EXPECT_EQ(statusOf(o), 302);
            EXPECT_EQ(server.countOf("/target"), before);
        }
    }
    // Checked after all the cases and for any path: the peer on the other port must not have seen
    // a single request, with or without the token.
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST(QtHttpClientPeer, RefusesAnAnswerOverTheSizeLimitWithoutReadingItWhole) {
    struct Case {
        const char* name;
        qint64 size;
        bool withLength;
        bool tooLarge;
    };
    // The limit is set to 1000 below and is inclusive: 1000 bytes pass and 1001 do not. Each size
    // runs with an announced length and with a body ended by closing, since in the second form the
    // client learns the size only by reading.
    const Case cases[] = {
        {"at the limit, with Content-Length", 1000, true, false},
        {"one byte over, with Content-Length", 1001, true, true},
        {"at the limit, until the connection closes", 1000, false, false},
        {"one byte over, until the connection closes", 1001, false, true},
        {"50 MB announced", 50'000'000, true, true},
        {"50 MB, until the connection closes", 50'000'000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpPeer peer([&c](PeerConnection& conn, const PeerRequest&) {
            conn.write("HTTP/1.1 200 OK\r\n" +
                       (c.withLength ? "Content-Length: " + QByteArray::number(c.size) : QByteArray("Connection: close")) +
                       "\r\n\r\n");
            // Without Content-Length the close is what ends the body, so the peer closes after the
            // last byte; with a length it leaves the connection open.
            conn.stream(c.size, QByteArray(64 * 1024, 'x'), {}, !c.withLength);
        });
        ASSERT_TRUE(peer.listen());
        QtHttpClient http;
        http.setMaxAnswerBytes(1000);
        const Outcome o = send(http, get(peer.url()));
        ASSERT_TRUE(o.result.has_value());
        EXPECT_EQ(o.calls, 1);
        // Too large is not a transport error: the request finishes with its status, the `tooLarge`
        // flag is set and the body is empty.
        ASSERT_EQ(o.result->state, RequestState::Finished);
        ASSERT_TRUE(o.result->response.has_value());
        EXPECT_EQ(o.result->response->status, 200);
        EXPECT_EQ(o.result->response->tooLarge, c.tooLarge);
        EXPECT_EQ(o.result->response->body.size(), c.tooLarge ? 0u : size_t(c.size));
        // stream() counts what it has handed to the socket, including data still queued or in
        // system buffers. The 20 MB bound leaves room for those and is still well below the 50 MB
        // a full read would take.
        if (c.size > 1'000'000) EXPECT_LT(peer.streamed(), 20'000'000) << "the client read on after the limit";
    }
}

TEST(QtHttpClientPeer, AHeaderThatCannotFrameTheBodyOrIsTooLongFailsAtOnce) {
    struct Case {
        const char* name;
        QByteArray header;
        bool fails;
    };
    // The value alone is already kMaxHeaderBytes long, so with its name the header is certain to
    // pass the limit.
    const QByteArray pad = "X-Pad: " + QByteArray(QtHttpClient::kMaxHeaderBytes, 'p') + "\r\n";
    // Repeating the same length is harmless because both frame the same five bytes, so that case
    // must succeed; two different values leave the end of the body undecided.
    const Case cases[] = {
        {"two different Content-Length headers", "Content-Length: 5\r\nContent-Length: 50\r\n", true},
        {"one Content-Length with two values", "Content-Length: 5, 50\r\n", true},
        {"the same Content-Length twice", "Content-Length: 5\r\nContent-Length: 5\r\n", false},
        {"a header over the limit", "Content-Length: 5\r\n" + pad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection stays open after the five bytes: a client that trusts the longer length waits.
        RawHttpPeer peer(
            [&c](PeerConnection& conn, const PeerRequest&) { conn.write("HTTP/1.1 200 OK\r\n" + c.header + "\r\nhello"); });
        ASSERT_TRUE(peer.listen());
        // Both time-outs are 20 s, far above the 3 s bound below, so a quick failure has to come
        // from the header itself and not from a timer.
        QtHttpClient http(nullptr, 20000, 20000);
        const Outcome o = send(http, get(peer.url()), 25000);
        ASSERT_TRUE(o.result.has_value());
        EXPECT_EQ(o.calls, 1);
        EXPECT_LT(o.ms, 3000);
        if (c.fails) {
            EXPECT_EQ(o.result->state, RequestState::Error);
            EXPECT_FALSE(o.result->errorMessage.isEmpty());
        } else {
            ASSERT_EQ(o.result->state, RequestState::Finished);
            EXPECT_EQ(o.result->response->body, "hello");
        }
    }
}

TEST(QtHttpClientPeer, AnUploadDoesNotStretchTheConnectionTimeOut) {
    // The peer reads the whole form and never answers.
    RawHttpPeer peer([](PeerConnection&, const PeerRequest&) {});
    ASSERT_TRUE(peer.listen());
    // The connection limit is 300 ms and the other one 20 s. An answer within 3 s with
    // ConnectionTimedOut shows that sending a body did not move the request onto the longer limit.
    QtHttpClient http(nullptr, 300, 20000);
    // Runs the ordinary and the send-once way of sending on the same client, since both have to
    // keep the short limit.
    for (bool once : {false, true}) {
        SCOPED_TRACE(once ? "sent once" : "ordinary");
        HttpRequest r = get(peer.url(QStringLiteral("/api/user/feedback/postfeedback")));
        r.method = HttpMethod::Post;
        r.fields = {{QStringLiteral("content"), QString(300, QLatin1Char('a'))}};
        r.sendOnce = once;
        const Outcome o = send(http, r, 25000);
        ASSERT_TRUE(o.result.has_value());
        EXPECT_EQ(o.result->state, RequestState::ConnectionTimedOut);
        EXPECT_LT(o.ms, 3000);
    }
    ASSERT_EQ(peer.requests().size(), 2u);
    // The ordinary request went first, so index 0 is that one, and its form travels as multipart.
    // The log-in test below expects a send-once form to be URL-encoded instead.
    EXPECT_TRUE(peer.requests()[0].header("Content-Type").startsWith("multipart/form-data"));
    EXPECT_TRUE(peer.requests()[0].body.contains(QByteArray(300, 'a')));
}

TEST(QtHttpClientPeer, AChargeReachesTheServerOnceWhenTheConnectionDropsBeforeTheAnswer) {
    int payAnswers = 0;  // how many pay requests the peer drops before it answers one
    RawHttpPeer peer([&payAnswers](PeerConnection& c, const PeerRequest& r) {
        // The path is tested first, so only pay requests use up the counter. With 1, the first pay
        // request sees 1 > 0 and is dropped; the next sees 0 and is answered.
        if (r.target.startsWith("/api/user/payformatch/") && payAnswers-- > 0) {
            c.close();  // read the request, then close without a word
            return;
        }
        c.answer(200, R"({"status_code":"00"})");
    });
    ASSERT_TRUE(peer.listen());
    QtHttpClient http;
    const QString view = peer.url(QStringLiteral("/api/match/gettip/7"));
    const QString pay = peer.url(QStringLiteral("/api/user/payformatch/7"));
    // Returns the outcome of the pay request only; the view request is checked here and must
    // succeed for the reused connection to exist.
    auto charge = [&](bool once) {
        // The view request first leaves a kept-alive connection behind, as in the app.
        EXPECT_EQ(statusOf(send(http, get(view))), 200);
        HttpRequest r = get(pay);
        r.sendOnce = once;
        return send(http, r);
    };

    // Control: Qt's HTTP layer sends an ordinary request again by itself on a dropped connection.
    payAnswers = 10;
    // Ten drops are enough to outlast the automatic resends. More than one arrival from a single
    // send proves the peer really provokes them; without that, the send-once check below could
    // pass for nothing.
    const Outcome repeated = charge(false);
    EXPECT_GT(peer.countOf("/api/user/payformatch/7"), 1) << "the peer no longer provokes a resend";

    // The control has already left several pay requests in the list, so the counts below are
    // relative to this one.
    const int before = peer.countOf("/api/user/payformatch/7");
    payAnswers = 1;
    const Outcome once = charge(true);
    ASSERT_TRUE(once.result.has_value());
    EXPECT_EQ(once.calls, 1);
    // The drop is reported as one error, and the repeat is left to the caller: one send, one
    // arrival at the server.
    EXPECT_EQ(once.result->state, RequestState::Error);
    EXPECT_EQ(peer.countOf("/api/user/payformatch/7"), before + 1);
    // The last request read is the send-once charge. It has no fields, yet it must state an empty
    // body explicitly.
    EXPECT_EQ(peer.requests().back().header("Content-Length"), "0");

    // The next try goes through.
    const Outcome retry = charge(true);
    EXPECT_EQ(statusOf(retry), 200);
    // Two send-once calls give two arrivals in all, so the retry was not doubled either.
    EXPECT_EQ(peer.countOf("/api/user/payformatch/7"), before + 2);
    (void)repeated;
}

TEST(QtHttpClientPeer, ALogInFormIsSentOnceAndArrivesWhole) {
    // Only the first log-in is dropped; the flag is set before closing, so a second arrival,
    // wanted or not, would be answered.
    bool dropped = false;
    RawHttpPeer peer([&dropped](PeerConnection& c, const PeerRequest& r) {
        if (r.target == "/api/user/postlogin" && !dropped) {
            dropped = true;
            c.close();
            return;
        }
        c.answer(200, R"({"status_code":"00"})");
    });
    ASSERT_TRUE(peer.listen());
    QtHttpClient http;
    HttpRequest login = get(peer.url(QStringLiteral("/api/user/postlogin")));
    login.method = HttpMethod::Post;
    // The password contains & and =, the separators of a URL-encoded form. Unescaped, it would be
    // read as an extra field, so the body below must carry %26 and %3D.
    login.fields = {{QStringLiteral("username"), QStringLiteral("demo")}, {QStringLiteral("password"), QStringLiteral("a&b=c")}};
    login.sendOnce = true;
    // As in the charge test, an answered request goes first so that a kept-alive connection is
    // there for the log-in to meet.
    EXPECT_EQ(statusOf(send(http, get(peer.url(QStringLiteral("/api/match/tiplimit"))))), 200);
    const Outcome first = send(http, login);
    ASSERT_TRUE(first.result.has_value());
    EXPECT_EQ(first.result->state, RequestState::Error);
    // A hidden resend would have been answered by the peer and counted here as 2.
    EXPECT_EQ(peer.countOf("/api/user/postlogin"), 1);
    const Outcome second = send(http, login);
    EXPECT_EQ(statusOf(second), 200);
    ASSERT_EQ(peer.countOf("/api/user/postlogin"), 2);
    // Refers into the peer's own list, so it is good only while no further request arrives;
    // nothing is sent after this point.
    const PeerRequest& r = peer.requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.body, "username=demo&password=a%26b%3Dc");
}

}  // namespace
}  // namespace md
