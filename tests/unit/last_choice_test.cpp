// The user's last choice wins: whatever order the answers come in, the screen on view and the tab
// the bar marks are the ones the user chose last. Starts from the chat room, as the race was seen.
#include "fakes/fake_platform.h"
#include "realtime/panel_chat.h"
#include "unit/chat_rows.h"
#include "unit/tip_rows.h"

#include <gtest/gtest.h>

namespace md {
namespace {

const QString kToday = QStringLiteral("api/match/gettiptoday?ordering=1");
const QString kSuper = QStringLiteral("api/match/gettiphot");
const QString kHome = QStringLiteral("api/match/tiplimit");

HttpResult finished(int status, const std::string& body) {
    HttpResult r;
    r.state = RequestState::Finished;
    r.response = HttpResponse{status, body};
    return r;
}

const std::string todayList = R"({"status_code":"00","data":{"League":[)" + test::todayTipJson(7, "League") + "]}}";
const std::string superList = R"({"status_code":"00","data":[)" + test::superTipJson(8) + "]}";
const std::string homeList = R"({"status_code":"00","data":[)" + tipJson(9, 0, 0) + "]}";

struct Room {
    TestApp t;
    Room() {
        t.logIn();
        t.http.ok(QStringLiteral("api/app/gettextwarning"), R"("")");
        t.http.ok(QStringLiteral("api/app/getversion"), R"({"version":""})");
    }
    // The chat room with its list on view; from here on every request waits for answer().
    void inTheChatRoom() {
        t.app().OpenChat();
        FakeSocketClient* c = t.sockets.last();
        ASSERT_NE(c, nullptr);
        c->serverConnects();
        c->serverSends("server-sent-authenticate", Json::array({true}));
        c->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
        t.time.advance(PanelChat::kWaitMs);
        ASSERT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelChat"));
        t.http.immediate = false;
    }
    void like() {
        if (FakeSocketClient* c = t.sockets.last())
            c->serverSends("server-sent-like-chat", Json::array({chatMessage(2, {{"like_count", 5}}).dump()}));
    }
    // The request to `path` sent last gets this answer.
    void answer(const QString& path, const HttpResult& r) {
        for (auto it = t.http.sent.rbegin(); it != t.http.sent.rend(); ++it)
            if (t.http.pathOf(it->request.url).startsWith(path)) {
                auto done = it->done;
                done(r);
                return;
            }
        FAIL() << "nothing sent to " << path.toStdString();
    }
    int marked() const {
        for (size_t i = 0; i < t.app().PanelMain->Vang.size(); ++i)
            if (t.app().PanelMain->Vang[i]->visible()) return int(i);
        return -1;
    }
};

// Today (its answer late), a like in the room, then super tips (late as well): the answers come in
// either order, and the user ends on super tips with its tab marked.
TEST(LastChoice, TodayThenSuperTipsEndsOnSuperTipsInEitherOrderOfAnswers) {
    for (bool todayFirst : {true, false}) {
        Room f;
        f.inTheChatRoom();
        f.t.app().PanelMain->OnTodayClick();
        f.like();
        f.t.app().PanelMain->OnSuperTipClick();
        if (todayFirst) f.answer(kToday, finished(200, todayList));
        f.answer(kSuper, finished(200, superList));
        if (!todayFirst) f.answer(kToday, finished(200, todayList));
        EXPECT_EQ(f.t.app().VisibleScreen(), QStringLiteral("PanelSuperTip")) << "today first: " << todayFirst;
        EXPECT_EQ(f.marked(), 2) << "today first: " << todayFirst;
        EXPECT_FALSE(f.t.loading());
    }
}

// The home tab while today's tips load: home wins, whichever answer comes first.
TEST(LastChoice, TodayThenHomeEndsOnHomeInEitherOrderOfAnswers) {
    for (bool todayFirst : {true, false}) {
        Room f;
        f.inTheChatRoom();
        f.t.app().PanelMain->OnTodayClick();
        f.like();
        f.t.app().HomePanelClick();
        if (todayFirst) f.answer(kToday, finished(200, todayList));
        f.answer(kHome, finished(200, homeList));
        if (!todayFirst) f.answer(kToday, finished(200, todayList));
        EXPECT_EQ(f.t.app().VisibleScreen(), QStringLiteral("PanelHome")) << "today first: " << todayFirst;
        EXPECT_EQ(f.marked(), 0) << "today first: " << todayFirst;
    }
}

// A failed fetch for today's tips from the chat room: the tab marked is the screen on view, in its own
// state (no list came: its way to try again) under the notice; the chat room is not left under the mark.
TEST(LastChoice, AFailedTodayFetchShowsTodaysOwnStateUnderTheNotice) {
    Room f;
    TestApp& t = f.t;
    f.inTheChatRoom();
    t.app().PanelMain->OnTodayClick();
    f.answer(kToday, finished(500, ""));
    EXPECT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelToday"));
    EXPECT_EQ(f.marked(), 1);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("ServerFull"));
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday/RefreshFailed"))->visible());
    t.http.immediate = true;
    t.http.forget(QStringLiteral("api/match/gettiptoday"));
    t.http.answer(QStringLiteral("api/match/gettiptoday"), 200, todayList);
    t.find(QStringLiteral("PanelToday/RefreshFailed/BtnTryAgain"))->tap();
    EXPECT_FALSE(t.find(QStringLiteral("PanelToday/RefreshFailed"))->visible());
    EXPECT_GT(t.find(QStringLiteral("PanelToday/tableToday"))->childCount(), 0);
}

}  // namespace
}  // namespace md
