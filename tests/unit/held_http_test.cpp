// Answers held back while the first frame is drawn: none is lost, none overtakes another, and once
// released they pass straight through.
#include "platform/held_http.h"

#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace md;

namespace {
struct Held {
    FakeHttp inner;
    HeldHttpClient http{inner};
    QStringList delivered;  // the paths whose answers reached their callbacks, in order

    Held() {
        inner.immediate = false;
        inner.answer(QString(), 200, "{}");
    }
    void get(const QString& path, const std::function<void()>& then = {}) {
        http.send(HttpRequest{HttpMethod::Get, inner.base + path}, [this, path, then](const HttpResult& r) {
            EXPECT_EQ(r.response->status, 200);
            delivered << path;
            if (then) then();
        });
    }
};
}  // namespace

TEST(HeldHttp, AnswersWaitForTheReleaseAndComeInTheirOrder) {
    Held t;
    t.http.hold();
    t.get("home");
    t.get("version");
    t.inner.flush();
    EXPECT_TRUE(t.delivered.isEmpty());

    t.http.release();
    EXPECT_EQ(t.delivered, QStringList({"home", "version"}));
    EXPECT_FALSE(t.http.holding());

    t.get("after");
    t.inner.flush();
    EXPECT_EQ(t.delivered, QStringList({"home", "version", "after"}));
}

TEST(HeldHttp, AnAnswerThatComesWhileTheHeldOnesGoOutQueuesBehindThem) {
    Held t;
    t.inner.immediate = true;  // a request sent by a handler is answered at once
    t.http.hold();
    t.get("home", [&t] { t.get("balance"); });
    t.get("version");
    t.http.release();
    EXPECT_EQ(t.delivered, QStringList({"home", "version", "balance"}));
}

TEST(HeldHttp, WithoutAHoldOrAfterItAnswersPassAtOnce) {
    Held t;
    t.get("home");
    t.inner.flush();
    EXPECT_EQ(t.delivered, QStringList({"home"}));

    t.http.release();  // nothing held: nothing happens
    EXPECT_EQ(t.delivered, QStringList({"home"}));

    // An answer that was still out at the release is not held either.
    t.http.hold();
    t.get("version");
    t.http.release();
    t.inner.flush();
    EXPECT_EQ(t.delivered, QStringList({"home", "version"}));
}

TEST(HeldHttp, AnAnswerAfterTheClientIsGoneStillArrives) {
    FakeHttp inner;
    inner.immediate = false;
    inner.answer(QString(), 200, "{}");
    bool arrived = false;
    {
        HeldHttpClient http(inner);
        http.send(HttpRequest{HttpMethod::Get, inner.base + "home"}, [&arrived](const HttpResult&) { arrived = true; });
    }
    inner.flush();
    EXPECT_TRUE(arrived);
}
