// The chat room on the real interface with a scripted socket server: opening, permission, the
// list and its delayed step, new messages, sending, likes, deletions, blocks, connection errors,
// the warning ticker, and events whose argument cannot be read.
#include "realtime/panel_chat.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "realtime/chat_item.h"
#include "realtime/item_chat.h"
#include "realtime/pool_manager.h"
#include "realtime/socket_screen.h"
#include "unit/chat_rows.h"
#include "unit/view_mirror.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>

namespace md {
namespace {

// Tests use this path both to script the fake HTTP answer and to count requests. Answers scripted
// for it are used in the order they were added, so the first one belongs to the first opening of
// the room.
const QString kWarning = QStringLiteral("api/app/gettextwarning");

// Each test gets a new fixture, and with it its own TestApp, so socket clients, scripted answers,
// preferences and clock start afresh. The helpers and t are public because the case tables further
// down hold lambdas that drive the fixture from outside the class.
class PanelChatTest : public ::testing::Test {
public:
    PanelChatTest() { t.prefs.setInt(QStringLiteral("LoginFacebook"), 1); }  // analytics on

    // The warning answer; a test that wants another one scripts it before opening.
    void scriptWarning() {
        // The raw string keeps its inner quotes: the body is a JSON string, not bare text. If the
        // test has already scripted an answer for this path, this one queues behind it and the
        // first opening gets the test's own.
        if (!warningScripted_) t.http.ok(kWarning, R"("Please keep the chat friendly.")");
        // Makes a second call do nothing. Some tests call scriptWarning() themselves and then
        // openPermitted(), which calls it again; without the flag the same answer would be queued
        // twice.
        warningScripted_ = true;
    }

    PanelChat& chat() { return *t.app().PanelChat; }
    // Gives the newest client, and null before the room has first connected. Once the room is
    // opened again this is the new connection, so a test that also checks the old one must keep
    // its pointer beforehand.
    FakeSocketClient* socket() { return t.sockets.last(); }

    // Logged in as 42, chat opened and permitted; the list request is out.
    void openPermitted() {
        // The warning has to be scripted before the click, since the room fetches it on becoming
        // visible.
        scriptWarning();
        t.logIn(42);
        chat().ClickChattIO();
        // A fatal assertion leaves only this helper, not the calling test. It still keeps the two
        // lines below from using a null client.
        ASSERT_NE(socket(), nullptr);
        socket()->serverConnects();
        // The granted permission is what makes the room send its list request, so on return
        // exactly one client-sent-chat-list has gone out and the overlay is still up.
        socket()->serverSends("server-sent-authenticate", Json::array({true}));
    }
    // ... and the list of messages 1..n has arrived and been shown.
    void openWithList(int n) {
        openPermitted();
        socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, n)}));
        // Rows are drawn as soon as the list arrives, but dropping the overlay and scrolling to
        // the end wait for kWaitMs. After this advance the tests start with no overlay and the
        // scroll bar at 1.0.
        t.time.advance(PanelChat::kWaitMs);
    }
    // The event argument is the message written out as a JSON text. Passing the object itself
    // would be a different event, one the room drops, as the message_structured case below shows.
    void newMessage(const Json& message) { socket()->serverSends("server-sent-chat", Json::array({message.dump()})); }
    // An attempt fails and the link stays down past the grace: the room is reset.
    void linkDown() {
        socket()->serverFails(QStringLiteral("transport error"));
        // Advancing by exactly the grace is enough: one millisecond less and the room would still
        // be waiting, as the try-again test checks on both sides of the limit.
        t.time.advance(SocketScreen::kOutageGraceMs);
    }
    // Ids from top to bottom as the row controllers hold them, so one comparison checks the set,
    // the order and the number of rows.
    std::vector<int> rowIds() {
        std::vector<int> ids;
        for (int i = 0; i < chat().rowCount(); ++i) ids.push_back(chat().row(i)->data.id);
        return ids;
    }
    // A number in the path picks a child by its position from 0, so "PanelChat/Table/6/BtnLike" is
    // the button of the seventh row.
    Widget* w(const char* path) { return t.find(QString::fromLatin1(path)); }

    TestApp t;

private:
    bool warningScripted_ = false;
};

// ---- Opening ---------------------------------------------------------------------------

TEST_F(PanelChatTest, OpeningLoggedOutAsksForALogInAndConnectsNothing) {
    chat().ClickChattIO();
    EXPECT_EQ(t.sockets.clients.size(), 0u);
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    // The analytics event is recorded by the attempt to open, before it is known whether the room
    // can be shown, so a logged-out tap counts too.
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("OpenChat")});
    EXPECT_FALSE(chat().shown());
}

TEST_F(PanelChatTest, OpeningShowsTheRoomAndSubscribesInOrderBeforeConnecting) {
    scriptWarning();
    t.logIn(42, "tok-42");
    // Goes through the main panel's button instead of calling ClickChattIO(), so the wiring from
    // button to room is covered as well.
    w("PanelMain/BtnChat")->tap();
    ASSERT_NE(socket(), nullptr);
    // The whole sequence is compared, so adding, removing or moving a subscription means changing
    // this list. The names connect, error and disconnect appear twice because both the room and
    // the shared connection waits subscribe to them; the room's own nine come first.
    const std::vector<std::string> order{"server-sent-chat-list", "server-sent-chat", "server-sent-authenticate", "connect",
                                         "error", "server-sent-delete-chat", "server-sent-block-customer",
                                         "server-sent-like-chat", "disconnect",
                                         // the waits of the connection conventions
                                         "connect", "error", "disconnect", "oversized", "stopped"};
    EXPECT_EQ(socket()->subscriptions, order);
    EXPECT_EQ(socket()->opens, 1);
    EXPECT_EQ(socket()->options.url, QStringLiteral("https://chat.test:3400/socket.io/"));
    // The token is the only query entry. Its value is checked here and its key in the try-again
    // test.
    ASSERT_EQ(socket()->options.query.size(), 1u);
    EXPECT_EQ(socket()->options.query[0].second, QStringLiteral("tok-42"));
    EXPECT_TRUE(chat().shown());
    EXPECT_TRUE(w("PanelMain")->visible());
    EXPECT_TRUE(w("PanelMain/Vang3")->visible());
    EXPECT_TRUE(t.loading());
    EXPECT_EQ(t.http.count(kWarning), 1) << "becoming visible fetches the warning text";
    EXPECT_TRUE(socket()->emitted.empty()) << "nothing is sent before the permission answer";
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("OpenChat")});
}

TEST_F(PanelChatTest, OpeningAgainClosesTheConnectionAndMakesANewOne) {
    openWithList(5);
    // Kept before the second click, because socket() returns the new client afterwards.
    FakeSocketClient* first = socket();
    const int pooledBefore = chat().pool().size();
    chat().ClickChattIO();
    EXPECT_TRUE(first->closed);
    ASSERT_EQ(t.sockets.clients.size(), 2u);
    EXPECT_FALSE(t.sockets.clients[1]->closed);
    EXPECT_EQ(chat().rowCount(), 0);
    // The five rows drawn from the list are released by reopening, before any new list arrives.
    // The room is therefore empty while the second connection waits for its permission.
    EXPECT_EQ(chat().pool().size(), pooledBefore + 5) << "the rows went back to the pool";
    EXPECT_EQ(t.http.count(kWarning), 2);
}

// ---- Permission --------------------------------------------------------------------------

TEST_F(PanelChatTest, PermissionTrueAsksForTheListOnceAsAJsonText) {
    openPermitted();
    const auto requests = socket()->emittedAs("client-sent-chat-list");
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].args.size(), 1u);
    ASSERT_TRUE(requests[0].args[0].is_string()) << "a JSON text, not a JSON object";
    // Compared as text, which fixes the compact form and the id as a number. The like request
    // differs: there the same id travels as a text.
    EXPECT_EQ(requests[0].args[0].get<std::string>(), R"({"customer_id":42})");
    EXPECT_FALSE(requests[0].ack);
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("Onauthenticate")));
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("true")));
    // A second permission on the same client stands for a reconnection. The room asks again for
    // each granted permission, since messages may have been missed while the link was down.
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    EXPECT_EQ(socket()->emittedAs("client-sent-chat-list").size(), 2u) << "after a reconnection, once more";
}

TEST_F(PanelChatTest, PermissionFalseClearsTheRoomAndCloses) {
    openWithList(3);
    // A draft is typed so that the emptied input further down proves something. A refusal clears
    // it, whereas an outage leaves it alone.
    w("PanelChat/input")->type(QStringLiteral("draft"));
    const int pooled = chat().pool().size();
    socket()->serverSends("server-sent-authenticate", Json::array({false}));
    FakeSocketClient* c = t.sockets.clients.back();
    EXPECT_TRUE(c->closed);
    // The single request is the one sent while opening. A refusal on an established room adds
    // none.
    EXPECT_EQ(c->emittedAs("client-sent-chat-list").size(), 1u) << "no new list request";
    EXPECT_EQ(chat().rowCount(), 0);
    EXPECT_EQ(chat().pool().size(), pooled + 3);
    EXPECT_FALSE(w("PanelChat/bottom")->visible());
    EXPECT_EQ(w("PanelChat/input")->text(), QString());
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("MuaVip"));
}

// Behind the notice the emptied room says why it takes no message and offers the way on; another
// try that the server grants brings the room back.
TEST_F(PanelChatTest, ARefusalLeavesTheReasonInTheRoomWithAWayOn) {
    openWithList(3);
    socket()->serverSends("server-sent-authenticate", Json::array({false}));
    // The notice lies over the room; it is closed first so that what the user finds behind it can
    // be checked.
    t.app().PanelPopup->Close();
    EXPECT_TRUE(chat().shown());
    EXPECT_TRUE(chat().VipRefused->activeInHierarchy());
    EXPECT_FALSE(chat().ConnectionFailed->visible());

    // Reopening from the refusal runs the full path again: overlay, new connection, permission,
    // list. The refusal text goes at the tap and does not wait for the answer.
    w("PanelChat/VipRefused/BtnReopen")->tap();
    EXPECT_TRUE(t.loading());
    EXPECT_FALSE(chat().VipRefused->visible()) << "not while the new connection waits";
    socket()->serverConnects();
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 2)}));
    t.time.advance(PanelChat::kWaitMs);
    EXPECT_FALSE(chat().VipRefused->visible());
    EXPECT_TRUE(w("PanelChat/bottom")->visible());
    EXPECT_EQ(chat().rowCount(), 2);

    // The same room is refused a second time, now to try the other button, which leads out of the
    // room and closes its connection.
    socket()->serverSends("server-sent-authenticate", Json::array({false}));
    t.app().PanelPopup->Close();
    t.http.ok(QStringLiteral("api/match/tiplimit"), "[]");
    w("PanelChat/VipRefused/BtnHome")->tap();
    EXPECT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelHome"));
    EXPECT_TRUE(socket()->closed);
}

TEST_F(PanelChatTest, PermissionWithoutABooleanDropsTheOverlayWithANotice) {
    scriptWarning();
    t.logIn(42);
    chat().ClickChattIO();
    // The event arrives with an empty argument list. That is not a refusal: the connection stays
    // open and the notice is Unreadable, not MuaVip. No list is requested either, so the overlay
    // must be dropped here, as no list would come to end it.
    socket()->serverSends("server-sent-authenticate", Json::array());
    EXPECT_TRUE(socket()->emitted.empty());
    EXPECT_FALSE(socket()->closed);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    EXPECT_TRUE(chat().shown());
    EXPECT_TRUE(w("PanelChat/ConnectionFailed")->visible());
}

// ---- The list ---------------------------------------------------------------------------

TEST_F(PanelChatTest, AListIsDrawnInOrderAndShownAfterTheWait) {
    openPermitted();
    // A position that is neither end, so the check below can tell that the bar is untouched until
    // the delayed step moves it.
    w("PanelChat/verticalScrollBar")->setScroll(0.3);
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 30)}));
    ASSERT_EQ(chat().rowCount(), 30);
    EXPECT_EQ(chat().row(0)->data.id, 1) << "the first message at the top";
    EXPECT_EQ(chat().row(29)->data.id, 30);
    EXPECT_EQ(chat().row(0)->lblContentKhac->text(), QStringLiteral("message 1"));
    EXPECT_TRUE(w("PanelChat/Table")->childAt(0)->visible());
    EXPECT_TRUE(w("PanelChat/bottom")->visible());
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    // Read after the rows are drawn. A higher number later shows that the delayed step lays the
    // table out again, beyond the layout caused by drawing.
    const int revision = w("PanelChat/Table")->layoutRevision();
    // Stops one millisecond short of the wait, and the next advance completes it. The overlay and
    // the scroll position must both change on that last millisecond and not sooner.
    t.time.advance(PanelChat::kWaitMs - 1);
    EXPECT_TRUE(t.loading()) << "still waiting";
    EXPECT_DOUBLE_EQ(w("PanelChat/verticalScrollBar")->scroll(), 0.3);
    t.time.advance(1);
    EXPECT_FALSE(t.loading());
    EXPECT_DOUBLE_EQ(w("PanelChat/verticalScrollBar")->scroll(), 1.0) << "at the newest message";
    EXPECT_GT(w("PanelChat/Table")->layoutRevision(), revision);
}

TEST_F(PanelChatTest, ANewListReusesPooledRowsOldestReturnedFirst) {
    openWithList(3);
    // Remembers the widgets by position to check that the same objects come back, not merely rows
    // with equal content.
    std::vector<Widget*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(w("PanelChat/Table")->childAt(i));
    // The three rows go to the pool and five are needed: 10, 11 and 12 take the old widgets in
    // their old order, while 13 and 14 get new ones. That leaves the pool empty.
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(10, 14)}));
    ASSERT_EQ(chat().rowCount(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w("PanelChat/Table")->childAt(i), rows[size_t(i)]) << i;
    EXPECT_EQ(rowIds(), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(chat().pool().size(), 0);
}

TEST_F(PanelChatTest, HidingTheRoomPoolsItsRowsAndClosesTheConnection) {
    openWithList(4);
    t.app().HomePanelClick();
    EXPECT_TRUE(t.sockets.clients.back()->closed);
    EXPECT_EQ(chat().rowCount(), 0);
    EXPECT_EQ(chat().pool().size(), 4);
    // Pooled rows become children of PoolManager and are hidden; a visible one would still be
    // drawn outside the table.
    for (Widget* r : w("PoolManager")->children()) EXPECT_FALSE(r->visible());
}

TEST_F(PanelChatTest, ALongListKeepsOnlyAHundredRowsInThePool) {
    openWithList(150);
    // The row returned last. With 150 rows and room for 100 in the pool, the last 50 find no
    // place, so this one is sure to be among those destroyed. The QPointer turns null when that
    // happens.
    QPointer<Widget> last = w("PanelChat/Table")->childAt(149);
    t.app().HomePanelClick();
    EXPECT_EQ(chat().pool().size(), 100);
    ASSERT_FALSE(last.isNull()) << "destroyed only once the views that showed it let go";
    EXPECT_EQ(last->parentWidget(), nullptr);
    // Deletion is deferred: the widget has already lost its parent but lives until the event is
    // delivered. No event loop runs in the test, so the pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull()) << "rows past the pool's capacity are destroyed";
}

// A flood of pushed messages keeps the newest few hundred rows; the rest go back to the pool,
// which frees what it cannot hold.
TEST_F(PanelChatTest, AFloodOfMessagesKeepsOnlyTheNewestRows) {
    openWithList(3);
    // Follows the widget of message 1, not the message. It must outlive the flood by being given
    // to a newer message.
    QPointer<Widget> first = w("PanelChat/Table")->childAt(0);
    const int flood = 2000;
    // Ids run from 100 to 2099, clear of the ids 1 to 3 from the list, so an id of 100 or more
    // identifies a message of the flood.
    for (int id = 100; id < 100 + flood; ++id) newMessage(chatMessage(id));
    ASSERT_EQ(chat().rowCount(), PanelChat::kMaxRows);
    // The newest id is 2099, so the top row holds 2100 minus kMaxRows. Older messages left from
    // the top and the order of the rest is unchanged.
    EXPECT_EQ(chat().row(0)->data.id, 100 + flood - PanelChat::kMaxRows);
    EXPECT_EQ(chat().row(PanelChat::kMaxRows - 1)->data.id, 100 + flood - 1);
    // The oldest rows were recycled for the newer messages: rows in all stay within the room and the pool.
    EXPECT_LE(chat().rowCount() + chat().pool().size(), PanelChat::kMaxRows + PoolManager::kCapacity);
    ASSERT_FALSE(first.isNull());
    EXPECT_GE(first->controller<ChatItem>()->data.id, 100) << "the first row now shows a message of the flood";
    // The room still works as before: a like reaches a kept row, the send button follows.
    socket()->serverSends("server-sent-like-chat", Json::array({chatMessage(100 + flood - 1, {{"like_count", 5}}).dump()}));
    EXPECT_EQ(chat().row(PanelChat::kMaxRows - 1)->data.like_count, 5);
}

// The room's view reads each message through the list's roles and hears of every redraw, rows
// recycled from the pool included, and a tap through the list likes the message.
TEST_F(PanelChatTest, TheViewShowsEachRowsMessageThroughRecycledRowsAndTapsThroughTheList) {
    // Attached before the room opens, so the mirror is built only from the changes the model
    // announces. A redraw or removal that went unannounced would leave it different from the rows.
    test::ViewMirror view(*w("PanelChat/Table")->rowModel());
    // The step name goes into the failure texts because the same checks run three times. A fatal
    // assertion inside leaves only the lambda.
    auto expectViewMatches = [&](const char* step) {
        ASSERT_EQ(view.size(), chat().rowCount()) << step;
        for (int i = 0; i < chat().rowCount(); ++i) {
            ChatItem* r = chat().row(i);
            EXPECT_EQ(view.value(i, "text").toString(), r->text()) << step << " row " << i;
            // The text is compared with the message data too. Otherwise a recycled row still
            // holding its former text would agree with the view and the check would pass.
            EXPECT_EQ(view.value(i, "text").toString().toStdString(), r->data.content) << step << " row " << i;
            EXPECT_EQ(view.value(i, "likes").toString(), r->likes()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "own").toBool(), r->own()) << step << " row " << i;
        }
    };
    openWithList(3);
    expectViewMatches("the list");
    // After the 3 listed rows, kMaxRows + 20 more arrive, so 23 rows leave at the top and pass
    // through the pool. Odd ids belong to account 42 and even ones to 47, which puts both values
    // of the own role in the view.
    for (int id = 100; id < 100 + PanelChat::kMaxRows + 20; ++id)
        newMessage(chatMessage(id, {{"customer_id", id % 2 ? 42 : 47}}));
    expectViewMatches("a flood through the pool");
    // Of the flood, ids 120 and up are still in the room, so message 200 has a row to redraw.
    socket()->serverSends("server-sent-like-chat", Json::array({chatMessage(200, {{"like_count", 5}}).dump()}));
    expectViewMatches("a like event");
    const int last = chat().rowCount() - 1;
    // The view gets the button's target from the likeButton role and hands it back through the
    // model's tap, the route a real list view uses. The request must name the message of the last
    // row.
    w("PanelChat/Table")->rowModel()->tap(last, view.value(last, "likeButton").toString());
    const auto sent = socket()->emittedAs("client-sent-like-chat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].args[0].get<std::string>()).at("id"), std::to_string(chat().row(last)->data.id));
}

TEST_F(PanelChatTest, ALongListDrawsOnlyItsNewestMessages) {
    openPermitted();
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 500)}));
    t.time.advance(PanelChat::kWaitMs);
    ASSERT_EQ(chat().rowCount(), PanelChat::kMaxRows);
    // Of ids 1 to 500 the last kMaxRows are drawn. If the limit were 200, the top row would be
    // 301, hence the + 1.
    EXPECT_EQ(chat().row(0)->data.id, 500 - PanelChat::kMaxRows + 1);
    EXPECT_EQ(chat().row(PanelChat::kMaxRows - 1)->data.id, 500);
}

// The text is the raw event argument, and contents lists what each drawn row must hold from top to
// bottom.
struct ListTextCase {
    const char* what;
    std::string text;
    std::vector<std::string> contents;
};

class PanelChatListText : public PanelChatTest, public ::testing::WithParamInterface<ListTextCase> {};

TEST_P(PanelChatListText, ReadsEscapedTextsWithoutCorruptingThem) {
    openPermitted();
    socket()->serverSends("server-sent-chat-list", Json::array({GetParam().text}));
    std::vector<std::string> contents;
    for (int i = 0; i < chat().rowCount(); ++i) contents.push_back(chat().row(i)->data.content);
    EXPECT_EQ(contents, GetParam().contents);
    // Tells an accepted empty list from a dropped one: both leave no rows, but only an accepted
    // list brings up the bottom bar.
    EXPECT_TRUE(w("PanelChat/bottom")->visible()) << "the list was taken";
}

// A raw literal: the message really contains two quotes and two single backslashes, which JSON has
// to escape.
const std::string kQuoted = R"(say "hi" \ back\slash)";
// Must stay below kQuoted, since namespace-scope objects in one source are initialised in the
// order they are defined.
const std::string kPlainList = Json::array({chatMessage(1, {{"content", kQuoted}})}).dump();

// Two cases need more than one reading. Dumping kPlainList as a JSON string wraps the list in
// quotes, so the first parse gives a text that must be parsed again. The unquoted variant is not
// valid JSON until one level of escapes is removed: it becomes [{"id":1,"content":"a \"b\""}],
// whose content is a "b". Removing escapes from the plain cases as well would damage the message
// with quotes and backslashes.
INSTANTIATE_TEST_SUITE_P(PanelChatTable, PanelChatListText,
                         ::testing::Values(ListTextCase{"plain", R"([{"id":1,"content":"hello"}])", {"hello"}},
                                           ListTextCase{"quote and backslash inside a message", kPlainList, {kQuoted}},
                                           ListTextCase{"list written as a JSON string", Json(kPlainList).dump(), {kQuoted}},
                                           ListTextCase{"escaped once more without quotes",
                                                        R"([{\"id\":1,\"content\":\"a \\\"b\\\"\"}])",
                                                        {R"(a "b")"}},
                                           ListTextCase{"unicode escapes", R"([{"id":1,"content":"Vi\u1ec7t"}])", {"Việt"}},
                                           ListTextCase{"null is no list", "null", {}}, ListTextCase{"empty list", "[]", {}}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             // Test names may hold only letters, digits and underscores, so "null
                             // is no list" becomes null_is_no_list. Descriptions must still differ
                             // after this. The cast matters because isalnum is undefined for
                             // negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// ---- New messages -----------------------------------------------------------------------

struct FollowCase {
    // Both values are scroll positions, with 1.0 at the newest message.
    double before;
    double after;
};

class PanelChatFollow : public PanelChatTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PanelChatFollow, FollowsOnlyAReaderAtTheEnd) {
    openWithList(10);
    // Set after the list's delayed step, which has just moved the bar to 1.0 and would otherwise
    // overwrite this position.
    w("PanelChat/verticalScrollBar")->setScroll(GetParam().before);
    newMessage(chatMessage(11));
    EXPECT_EQ(chat().rowCount(), 11);
    EXPECT_EQ(chat().row(10)->data.id, 11) << "appended at the end";
    EXPECT_DOUBLE_EQ(w("PanelChat/verticalScrollBar")->scroll(), GetParam().after);
}

// The limit lies at 0.95 and is exclusive: 0.95 stays put, 0.951 jumps to 1.0. Someone reading
// older messages is not pulled away by a new one.
INSTANTIATE_TEST_SUITE_P(PanelChatTable, PanelChatFollow,
                         ::testing::Values(FollowCase{0.96, 1.0}, FollowCase{0.95, 0.95}, FollowCase{0.5, 0.5},
                                           FollowCase{0.0, 0.0}, FollowCase{0.951, 1.0}),
                         md::test::namedBy([](const FollowCase& c) { return "from " + ::testing::PrintToString(c.before); }));

TEST_F(PanelChatTest, ANewMessageTakesAPooledRowFirst) {
    openWithList(2);
    socket()->serverSends("server-sent-chat-list", Json::array({"[]"}));  // an empty list: rows pooled
    ASSERT_EQ(chat().pool().size(), 2);
    // The front of the pool is the row returned first, here the widget that showed message 1. It
    // is taken before the message arrives, because drawing removes it from the pool.
    Widget* oldest = chat().pool().ChatItemOb.front();
    newMessage(chatMessage(3));
    EXPECT_EQ(w("PanelChat/Table")->childAt(0), oldest);
    EXPECT_TRUE(oldest->visible());
    EXPECT_EQ(chat().pool().size(), 1);
}

// ---- Sending ----------------------------------------------------------------------------

TEST_F(PanelChatTest, SendingEmitsTheMessageAndWaitsForTheEcho) {
    openWithList(2);
    w("PanelChat/input")->type(QStringLiteral("hello"));
    w("PanelChat/btnSend")->tap();
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].args.is_array() && sent[0].args.size() == 1 && sent[0].args[0].is_string());
    // In this request the account id is a JSON number. The like request below sends it as a text,
    // so the two formats can't be shared.
    EXPECT_EQ(sent[0].args[0].get<std::string>(), R"({"customer_id":42,"chat_content":"hello"})");
    ASSERT_TRUE(sent[0].ack) << "an acknowledgement is asked for";
    EXPECT_FALSE(w("PanelChat/btnSend")->enabled());
    EXPECT_EQ(w("PanelChat/input")->text(), QString());
    EXPECT_EQ(chat().rowCount(), 2) << "nothing is added before the server echoes it";
    // The message comes from account 47, not from the sender. The button reacts to the arrival of
    // a message, not to its author.
    newMessage(chatMessage(3, {{"customer_id", 47}}));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled()) << "any next message enables the button";
}

// An acknowledgement that arrives while nobody else writes: the button does not stay disabled.
TEST_F(PanelChatTest, TheAcknowledgementEnablesTheSendButton) {
    openWithList(2);
    w("PanelChat/input")->type(QStringLiteral("hello"));
    chat().ClickSendChat();
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_FALSE(w("PanelChat/btnSend")->enabled());
    // Calls the stored callback as the server's reply would. The argument is a JSON text inside
    // the array, like the arguments of the pushed events.
    sent[0].ack(Json::array({R"({"status":true,"id":3})"}));
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("OnAckCallback!")));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    EXPECT_EQ(chat().rowCount(), 2) << "nothing is drawn before the echo";
}

TEST_F(PanelChatTest, AnEmptyInputSendsNothing) {
    openWithList(1);
    // The button starts disabled, so the check below would notice if an empty send enabled it.
    w("PanelChat/btnSend")->setEnabled(false);
    chat().ClickSendChat();
    EXPECT_TRUE(socket()->emittedAs("client-sent-chat").empty());
    EXPECT_FALSE(w("PanelChat/btnSend")->enabled()) << "the button stays as it was";
}

TEST_F(PanelChatTest, TextsThatNeedEscapingTravelIntact) {
    openWithList(1);
    // Gathers what could break the payload or be altered on the way: leading spaces, quotes, a
    // backslash, text that looks like another customer_id key, a line break, accented letters and
    // an emoji. The message must come back character for character, untrimmed.
    const std::string text = "  \"quoted\" \\ {\"customer_id\":1,\"x\":\"}\n Tiếng Việt 😄";
    w("PanelChat/input")->type(QString::fromStdString(text));
    chat().ClickSendChat();
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    const std::string payload = sent[0].args[0].get<std::string>();
    const Json back = Json::parse(payload);
    EXPECT_EQ(back.at("customer_id"), 42) << "a message cannot smuggle another account id";
    EXPECT_EQ(back.at("chat_content"), text);
    // Exactly two keys, so nothing from inside the message became a field of its own.
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(payload.find('\n'), std::string::npos) << "compact, the line break escaped";
}

TEST_F(PanelChatTest, TheReturnKeySendsWhileTheRoomIsShown) {
    openWithList(1);
    w("PanelChat/input")->type(QStringLiteral("first"));
    t.app().OnReturnKey();
    ASSERT_FALSE(w("PanelChat/btnSend")->enabled());
    // The button is still disabled from the first send, yet the key sends: the disabled state
    // guards only taps on the button.
    w("PanelChat/input")->type(QStringLiteral("second"));
    t.app().OnReturnKey();
    EXPECT_EQ(socket()->emittedAs("client-sent-chat").size(), 2u) << "also while the button is disabled";
    // Kept because going home closes this connection, and the count after it must be read from the
    // same client.
    FakeSocketClient* c = socket();
    t.app().HomePanelClick();
    w("PanelChat/input")->type(QStringLiteral("third"));
    t.app().OnReturnKey();
    EXPECT_EQ(c->emittedAs("client-sent-chat").size(), 2u) << "not while the room is hidden";
    // The refused text is still in the input, so the key press was ignored as a whole and did not
    // clear it.
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("third"));
}

TEST_F(PanelChatTest, SendingWithoutAConnectionLeavesTheButtonDisabled) {
    openWithList(1);
    linkDown();
    w("PanelChat/input")->type(QStringLiteral("lost"));
    chat().ClickSendChat();
    // Looks at each client the test created, so a message leaving on an older or a newly made
    // connection would be noticed too.
    for (FakeSocketClient* c : t.sockets.clients) EXPECT_TRUE(c->emittedAs("client-sent-chat").empty());
    EXPECT_FALSE(w("PanelChat/btnSend")->enabled());
}

// ---- Likes ------------------------------------------------------------------------------

TEST_F(PanelChatTest, TheLikeRequestCarriesItsValuesAsTexts) {
    openWithList(7);
    chat().OnLikeMessage(7, 1);
    const auto sent = socket()->emittedAs("client-sent-like-chat");
    ASSERT_EQ(sent.size(), 1u);
    // All three values are quoted, and is_like is "1" or "0", not a boolean.
    EXPECT_EQ(sent[0].args[0].get<std::string>(), R"({"customer_id":"42","id":"7","is_like":"1"})");
    EXPECT_FALSE(sent[0].ack);
}

TEST_F(PanelChatTest, TheRowsLikeButtonLikesThenUnlikesAfterTheUsersOwnLikeEvent) {
    openWithList(7);
    // Row 6 counted from 0, which shows message 7 of the list.
    Widget* button = w("PanelChat/Table/6/BtnLike");
    button->tap();
    auto sent = socket()->emittedAs("client-sent-like-chat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].args[0].get<std::string>()).at("is_like"), "1");
    // The event names the liker in customer_like_id. As that is the logged-in account 42, the row
    // becomes liked by the user, and the next tap must ask for the opposite.
    socket()->serverSends(
        "server-sent-like-chat",
        Json::array({chatMessage(7, {{"like_count", 1}, {"customer_like_id", 42}, {"customer_chat_like_id", 12}}).dump()}));
    EXPECT_TRUE(chat().row(6)->isLike);
    button->tap();
    sent = socket()->emittedAs("client-sent-like-chat");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Json::parse(sent[1].args[0].get<std::string>()).at("is_like"), "0");
}

TEST_F(PanelChatTest, ALikeEventRedrawsTheFirstMatchingRowOnly) {
    openWithList(3);
    // Puts a second row with id 2 at index 3, so the event below has two candidates and the test
    // can tell which one is redrawn.
    newMessage(chatMessage(2, {{"content", "same id later"}}));
    // Raises the overlay first; without it, the check that a like leaves the overlay alone would
    // have nothing to look at.
    const Request wait = t.holdOverlay();
    const QColor before = chat().row(1)->lblLike->color();
    // Liked by account 47: the count changes for everyone, but the liked state and colour belong
    // to account 42 and must stay as they were.
    socket()->serverSends(
        "server-sent-like-chat",
        Json::array({chatMessage(2, {{"like_count", 5}, {"customer_like_id", 47}, {"customer_chat_like_id", 9}}).dump()}));
    EXPECT_EQ(t.social.events.count(QStringLiteral("LikeComment")), 1);
    EXPECT_TRUE(t.loading()) << "a like ends no wait of the user's";
    EXPECT_EQ(chat().row(1)->lblSoLike->text(), QStringLiteral("5"));
    EXPECT_TRUE(chat().row(1)->lblSoLike->visible());
    EXPECT_EQ(chat().row(1)->lblLike->color(), before) << "someone else's like leaves the user's colour";
    EXPECT_FALSE(chat().row(1)->isLike);
    EXPECT_FALSE(chat().row(3)->lblSoLike->visible()) << "the later row with the same id is not touched";
    // No row has id 99. Nothing can be redrawn, but the event is still counted.
    socket()->serverSends("server-sent-like-chat", Json::array({chatMessage(99, {{"like_count", 5}}).dump()}));
    EXPECT_EQ(t.social.events.count(QStringLiteral("LikeComment")), 2) << "counted for every like event";
}

// ---- Deletions and blocks ------------------------------------------------------------------

struct DeleteCase {
    // The id as the server may send it, kept as JSON so that its type is part of the case.
    Json id;
};

class PanelChatDelete : public PanelChatTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PanelChatDelete, TheRowIsDiscardedNotPooled) {
    openWithList(3);
    QPointer<Widget> second = w("PanelChat/Table")->childAt(1);
    const int pooled = chat().pool().size();
    const int revision = w("PanelChat/Table")->layoutRevision();
    socket()->serverSends("server-sent-delete-chat", Json::array({GetParam().id}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 3}));
    // The row is gone directly after the event, with no deferred deletion delivered in between. It
    // skips the pool, unlike rows released by a new list or by leaving the room.
    EXPECT_TRUE(second.isNull()) << "destroyed";
    EXPECT_EQ(chat().pool().size(), pooled);
    EXPECT_EQ(w("PanelChat/Table")->rowModel()->rowCount(), 2);
    EXPECT_GT(w("PanelChat/Table")->layoutRevision(), revision);
}

// A number, a text and a whole-valued fraction all mean message 2. The malformed table below holds
// the other side: 1.5, "abc" and true are refused.
INSTANTIATE_TEST_SUITE_P(PanelChatTable, PanelChatDelete, ::testing::Values(DeleteCase{2}, DeleteCase{"2"}, DeleteCase{2.0}),
                         md::test::namedBy([](const DeleteCase& c) {
                             // The type name alone is not enough: 2 and 2.0 are both "number".
                             // Adding the dumped value keeps the test names apart.
                             return std::string(c.id.type_name()) + " " + c.id.dump();
                         }));

TEST_F(PanelChatTest, DeletingAnUnknownIdChangesNothing) {
    openWithList(3);
    socket()->serverSends("server-sent-delete-chat", Json::array({99}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PanelChatTest, ABlockLogsTheUserOutForGood) {
    // Starts from a remembered log-in, so the 0 read back later shows that the block overwrote it.
    // The fallback of -1 there tells a written 0 from a missing entry.
    t.prefs.setInt(QStringLiteral("IsLogin"), 1);
    openWithList(3);
    const Request wait = t.holdOverlay();
    FakeSocketClient* c = socket();
    // The argument is a JSON text naming the logged-in account. The rows still go to the pool,
    // since a block closes the room the way leaving it does.
    c->serverSends("server-sent-block-customer", Json::array({R"({"customer_id":42})"}));
    EXPECT_TRUE(c->closed);
    EXPECT_FALSE(t.app().IsLogin);
    EXPECT_FALSE(t.app().UserInfo.has_value());
    EXPECT_EQ(t.prefs.getInt(QStringLiteral("IsLogin"), -1), 0);
    EXPECT_TRUE(w("PanelLogin")->visible());
    EXPECT_FALSE(chat().shown());
    EXPECT_EQ(chat().rowCount(), 0);
    EXPECT_EQ(chat().pool().size(), 3);
    EXPECT_FALSE(t.loading());
}

// ---- Connection errors -------------------------------------------------------------------

// A failed attempt is the client's to mend: the room keeps its messages and says nothing, and a link
// back within the grace leaves no trace. A link still down after it empties the room and says so
// once, but keeps the connection trying: the room comes back by itself with the next list.
TEST_F(PanelChatTest, AFailedAttemptIsToldOnlyWhenTheLinkStaysDownPastTheGrace) {
    openWithList(4);
    FakeSocketClient* c = socket();
    c->serverDrops();
    c->serverFails(QStringLiteral("websocket error"));
    t.time.advance(3000);
    c->serverFails(QStringLiteral("websocket error"));  // the next attempt fails too
    // Brings the clock to one millisecond before the grace ends, counted from the drop and across
    // both failed attempts.
    t.time.advance(SocketScreen::kOutageGraceMs - 3000 - 1);
    EXPECT_FALSE(t.popupShown()) << "told while the client still tries";
    EXPECT_EQ(chat().rowCount(), 4) << "the room keeps its messages";
    EXPECT_FALSE(w("PanelChat/ConnectionFailed")->visible());
    c->serverConnects();  // back within the grace
    c->serverSends("server-sent-authenticate", Json::array({true}));
    c->serverSends("server-sent-chat-list", Json::array({chatListText(1, 5)}));
    // Passes another full grace after the link is back. A countdown left running by the outage
    // would end here and empty the room or show the notice.
    t.time.advance(SocketScreen::kOutageGraceMs);
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(chat().rowCount(), 5);
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("websocket error")));
}

// Sent on a link that has just gone (the packet never arrives, no acknowledgement): within the grace
// the room keeps its messages, and the next list, which does not show the message, puts it back into
// the input instead of losing it.
TEST_F(PanelChatTest, AMessageSentAsTheLinkWentComesBackIntoTheInputWithTheNextList) {
    openWithList(3);
    FakeSocketClient* c = socket();
    w("PanelChat/input")->type(QStringLiteral("see you at the match"));
    chat().ClickSendChat();
    ASSERT_EQ(c->emittedAs("client-sent-chat").size(), 1u);
    EXPECT_EQ(w("PanelChat/input")->text(), QString());
    c->serverDrops();
    c->serverFails(QStringLiteral("transport error: Connection refused"));
    // Half the grace keeps the outage below the limit, so the text can't have been restored by a
    // room reset; only the next list is left to do it.
    t.time.advance(SocketScreen::kOutageGraceMs / 2);
    EXPECT_EQ(chat().rowCount(), 3);
    EXPECT_FALSE(t.popupShown());
    c->serverConnects();
    c->serverSends("server-sent-authenticate", Json::array({true}));
    // The list holds messages 1 to 3 with their default texts. The sent words are absent, so the
    // room treats the message as not delivered.
    c->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
    t.time.advance(PanelChat::kWaitMs);
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("see you at the match"));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    EXPECT_FALSE(t.popupShown());
}

TEST_F(PanelChatTest, ALinkDownPastTheGraceEmptiesTheRoomUntilTheNextListBringsItBack) {
    openWithList(4);
    w("PanelChat/input")->type(QStringLiteral("half"));
    // Disabled by hand so that the enabled button further down must come from the reset.
    w("PanelChat/btnSend")->setEnabled(false);
    FakeSocketClient* c = socket();
    c->serverDrops();
    c->serverFails(QStringLiteral("websocket error"));
    t.time.advance(SocketScreen::kOutageGraceMs);
    // The reset empties the view but keeps the client, because its own reconnection attempts are
    // what bring the room back.
    EXPECT_FALSE(c->closed) << "the client goes on reconnecting";
    EXPECT_EQ(t.sockets.clients.size(), 1u) << "no new connection";
    EXPECT_TRUE(chat().shown());
    EXPECT_EQ(chat().rowCount(), 0);
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("half")) << "what the user was writing is not lost";
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("SocketFailed")) << "the user is told the room has no connection";
    t.app().PanelPopup->Close();
    EXPECT_TRUE(w("PanelChat/ConnectionFailed")->activeInHierarchy()) << "the empty room offers to try again";
    EXPECT_TRUE(w("PanelChat/ConnectionFailed/BtnTryAgain")->activeInHierarchy());
    EXPECT_FALSE(t.app().DeadEnd());

    c->serverFails(QStringLiteral("websocket error"));  // the next attempt fails too
    t.time.advance(SocketScreen::kOutageGraceMs);
    EXPECT_FALSE(t.popupShown()) << "told once per outage";
    // Giving up is a different event from a failed attempt. It belongs to the outage already
    // reported, so it must not raise a second notice.
    c->clientStops(QStringLiteral("6 attempts within a minute"));
    EXPECT_FALSE(t.popupShown()) << "not told again when the client gives up";
}

TEST_F(PanelChatTest, TheRoomComesBackWithTheNextListAfterAnOutageAndANewOutageIsToldAgain) {
    openWithList(4);
    w("PanelChat/input")->type(QStringLiteral("half"));
    FakeSocketClient* c = socket();
    c->serverDrops();
    // Only the drop was signalled. The countdown starts there and does not need a failed attempt
    // to follow.
    t.time.advance(SocketScreen::kOutageGraceMs);  // no attempt answered at all: the same
    ASSERT_EQ(t.popupText(), t.T("SocketFailed"));
    t.app().PanelPopup->Close();

    c->serverConnects();
    c->serverSends("server-sent-authenticate", Json::array({true}));
    // One request from the opening and one from the permission after the reconnection, both on the
    // same client.
    EXPECT_EQ(c->emittedAs("client-sent-chat-list").size(), 2u);
    c->serverSends("server-sent-chat-list", Json::array({chatListText(1, 5)}));
    t.time.advance(PanelChat::kWaitMs);
    EXPECT_EQ(chat().rowCount(), 5);
    EXPECT_FALSE(w("PanelChat/ConnectionFailed")->visible());
    EXPECT_TRUE(chat().shown());
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("half"));

    // The list ended the first outage, so the once-per-outage rule starts over and this drop is
    // reported.
    c->serverDrops();  // a new outage is told again
    t.time.advance(SocketScreen::kOutageGraceMs);
    EXPECT_TRUE(t.popupShown());
}

// Try again is the chat tab's open: the overlay and a new connection with the token; the empty
// state comes back when that one fails too, and goes for good once a list arrives.
TEST_F(PanelChatTest, TryAgainAfterAConnectionErrorOpensTheRoomAgain) {
    openWithList(2);
    FakeSocketClient* first = socket();
    first->serverFails(QStringLiteral("websocket error"));
    t.time.advance(SocketScreen::kOutageGraceMs);
    t.app().PanelPopup->Close();

    w("PanelChat/ConnectionFailed/BtnTryAgain")->tap();
    ASSERT_EQ(t.sockets.clients.size(), 2u);
    FakeSocketClient* second = socket();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->opens, 1);
    ASSERT_EQ(second->options.query.size(), 1u);
    EXPECT_EQ(second->options.query[0], std::make_pair(QStringLiteral("token"), QStringLiteral("tok-42")));
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(chat().shown());
    EXPECT_FALSE(w("PanelChat/ConnectionFailed")->visible());

    second->serverFails(QStringLiteral("websocket error"));
    // The new connection gets a full grace of its own. Until it ends the overlay tells the user
    // that the attempt is still running.
    t.time.advance(SocketScreen::kOutageGraceMs - 1);
    EXPECT_TRUE(t.loading()) << "the overlay waits out the grace";
    t.time.advance(1);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
    EXPECT_TRUE(w("PanelChat/ConnectionFailed")->visible());
    t.app().PanelPopup->Close();

    // Runs the same retry through the operation registry, by name and without arguments, in place
    // of the button. It must open a third client just as a tap would.
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelChat.TryAgain"), Json::array()));
    ASSERT_EQ(t.sockets.clients.size(), 3u);
    socket()->serverConnects();
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
    t.time.advance(PanelChat::kWaitMs);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(w("PanelChat/ConnectionFailed")->visible());
}

// ---- Unreadable events --------------------------------------------------------------------

struct MalformedCase {
    // The text becomes the test's name, so it has to be unique and use only letters, digits and
    // underscores.
    const char* what;
    std::string event;
    // The full argument list of the event, so an empty array stands for an event sent without
    // arguments.
    Json args;
};

class PanelChatMalformed : public PanelChatTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(PanelChatMalformed, DropsTheEventWithADebugLine) {
    openWithList(3);
    // The overlay is raised and the button disabled because a readable list ends the wait and a
    // readable message enables the button. If the room acted on part of a bad event, one of the
    // two would change.
    const Request wait = t.holdOverlay();
    w("PanelChat/btnSend")->setEnabled(false);
    const int lines = t.log.debugLines.size();
    // A parse or type error must be caught within the handler; escaping, it would run through the
    // socket client that delivers the event.
    ASSERT_NO_THROW(socket()->serverSends(GetParam().event, GetParam().args));
    EXPECT_GT(t.log.debugLines.size(), lines) << "a debug line says why";
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(w("PanelChat/btnSend")->enabled());
    EXPECT_TRUE(t.loading()) << "the overlay stays";
}

// The id 4294967313 is 2^32 + 17 and would turn into 17 if cut to 32 bits, so a wrong row could be
// addressed; it must be refused instead. The structured cases hold readable data in the wrong
// form: parsed JSON where a JSON text is expected. One bad id or like count drops the whole event.
INSTANTIATE_TEST_SUITE_P(
    PanelChatTable, PanelChatMalformed,
    ::testing::Values(MalformedCase{"list_number", "server-sent-chat-list", Json::array({5})},
                      MalformedCase{"list_structured", "server-sent-chat-list", Json::array({Json::array({chatMessage(1)})})},
                      MalformedCase{"list_not_json", "server-sent-chat-list", Json::array({"[{oops"})},
                      MalformedCase{"list_of_numbers", "server-sent-chat-list", Json::array({"[1,2]"})},
                      MalformedCase{"list_object", "server-sent-chat-list", Json::array({R"({"id":1})"})},
                      MalformedCase{"list_no_argument", "server-sent-chat-list", Json::array()},
                      MalformedCase{"list_bad_id", "server-sent-chat-list", Json::array({R"([{"id":"seven"}])"})},
                      MalformedCase{"list_id_beyond_32_bits", "server-sent-chat-list", Json::array({R"([{"id":4294967313}])"})},
                      MalformedCase{"message_not_json", "server-sent-chat", Json::array({"{"})},
                      MalformedCase{"message_structured", "server-sent-chat", Json::array({chatMessage(4)})},
                      MalformedCase{"message_array", "server-sent-chat", Json::array({"[]"})},
                      MalformedCase{"message_bad_like_count", "server-sent-chat",
                                    Json::array({R"({"id":4,"like_count":"many"})"})},
                      MalformedCase{"like_number", "server-sent-like-chat", Json::array({5})},
                      MalformedCase{"like_not_json", "server-sent-like-chat", Json::array({"{x"})},
                      MalformedCase{"like_no_argument", "server-sent-like-chat", Json::array()},
                      MalformedCase{"delete_text", "server-sent-delete-chat", Json::array({"abc"})},
                      MalformedCase{"delete_fraction", "server-sent-delete-chat", Json::array({1.5})},
                      MalformedCase{"delete_beyond_32_bits", "server-sent-delete-chat", Json::array({"99999999999"})},
                      MalformedCase{"delete_no_argument", "server-sent-delete-chat", Json::array()},
                      MalformedCase{"delete_object", "server-sent-delete-chat", Json::array({Json{{"id", 2}}})},
                      MalformedCase{"delete_bool", "server-sent-delete-chat", Json::array({true})}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PanelChatTest, AMessageEventWithoutArgumentStillFollowsAndEnables) {
    openWithList(2);
    w("PanelChat/btnSend")->setEnabled(false);
    // Just above the 0.95 limit, so the bar still follows to 1.0 although no row was added.
    w("PanelChat/verticalScrollBar")->setScroll(0.97);
    // A missing argument is treated differently from an unreadable one: no row is drawn, but the
    // rest of the handling runs. The unreadable messages in the table above leave the button
    // disabled.
    socket()->serverSends("server-sent-chat", Json::array());
    EXPECT_EQ(chat().rowCount(), 2);
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    EXPECT_DOUBLE_EQ(w("PanelChat/verticalScrollBar")->scroll(), 1.0);
}

TEST_F(PanelChatTest, AnUnreadableFirstListDropsTheOverlayWithANotice) {
    openPermitted();
    // The room is still waiting for its first list, so the overlay must go and the user must be
    // told. In the malformed cases above a list is already shown, and the same kind of event
    // leaves only a debug line.
    socket()->serverSends("server-sent-chat-list", Json::array({"not json"}));
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    EXPECT_EQ(chat().rowCount(), 0);
    EXPECT_TRUE(chat().shown());
    EXPECT_TRUE(w("PanelChat/ConnectionFailed")->visible()) << "no list: the room offers to try again";
    // The connection was left open, so a later list on it is still accepted, with no new attempt
    // by the user.
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 2)}));
    EXPECT_FALSE(w("PanelChat/ConnectionFailed")->visible()) << "a readable list arriving later takes its place";
    EXPECT_EQ(chat().rowCount(), 2);
}

// ---- The warning ticker ---------------------------------------------------------------------

struct WarningCase {
    const char* what;
    // A status of 0 means that no HTTP answer arrives at all and the request fails; the body is
    // then unused.
    int status;
    std::string body;
    bool tickerShown;
    bool disconnectNotice = false;
};

// Does not build on PanelChatTest: each case needs two answers in a fixed order, so the test makes
// its own TestApp and scripts both.
class PanelChatWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(PanelChatWarning, FollowsTheOutcomeTable) {
    TestApp t;
    const WarningCase& c = GetParam();
    // The first answer serves the first opening and starts the ticker. The second, scripted below,
    // is the one being tested.
    t.http.ok(kWarning, R"("Earlier warning")");
    if (c.status == 0) t.http.fail(kWarning, RequestState::Error, QStringLiteral("no network"));
    else t.http.answer(kWarning, c.status, c.body);
    t.logIn(42);
    t.app().PanelChat->ClickChattIO();  // the earlier warning is running
    Widget* ticker = t.find(QStringLiteral("PanelChat/lblNoiDung"));
    // The ticker must be running at this point, or a case in which it stays could not be told from
    // one in which it is shown anew.
    ASSERT_TRUE(ticker->visible());
    t.app().PanelMain->OnClickChat();  // shown again: the answer under test
    EXPECT_EQ(ticker->visible(), c.tickerShown) << c.what;
    EXPECT_EQ(t.popupShown(), c.disconnectNotice) << c.what;
    if (c.disconnectNotice) EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    // Holds for the 401 case as well: an unauthorized warning request hides the ticker but does
    // not end the session.
    EXPECT_TRUE(t.app().IsLogin) << "never a log-out";
}

// Only two outcomes without a new text leave the earlier warning running: a body that is not JSON
// and a request that fails on the network. A readable answer with no text, another status code or
// none, and the HTTP statuses 204, 401 and 500 all hide it. Only the network failure shows the
// Disconnect notice.
INSTANTIATE_TEST_SUITE_P(PanelChatTable, PanelChatWarning,
                         ::testing::Values(WarningCase{"text", 200, R"({"status_code":"00","data":"New rules"})", true},
                                           WarningCase{"empty", 200, R"({"status_code":"00","data":""})", false},
                                           WarningCase{"null", 200, R"({"status_code":"00","data":null})", false},
                                           WarningCase{"no data", 200, R"({"status_code":"00"})", false},
                                           WarningCase{"other code", 200, R"({"status_code":"99","data":"x"})", false},
                                           WarningCase{"no code", 200, R"({"data":"x"})", false},
                                           WarningCase{"not json stays", 200, "<html>oops</html>", true},
                                           WarningCase{"unauthorized", 401, R"({"message":"Unauthenticated."})", false},
                                           WarningCase{"server error", 500, "", false}, WarningCase{"no content", 204, "", false},
                                           WarningCase{"no network", 0, "", true, true}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(PanelChatTest, TheTickerRunsFromItsWidthToMinusItsWidth) {
    t.http.ok(kWarning, R"("Không spam, không quảng cáo.")");
    // Queues behind the answer above, so the first opening still gets the Vietnamese text.
    scriptWarning();
    t.logIn(42);
    chat().ClickChattIO();
    Widget* ticker = w("PanelChat/lblNoiDung");
    EXPECT_EQ(ticker->text(), QStringLiteral("Không spam, không quảng cáo."));
    // Converted to float because positions are stored as floats; comparing with the unrounded
    // value could fail on rounding alone.
    const float width = float(PanelChat::textWidth(ticker->text()));
    ASSERT_GT(width, 50.f);
    // The label starts one text width to the right and its target lies one width to the left at
    // the same height. A text 200 wide would run from 200 to -200, a distance of 400.
    EXPECT_EQ(ticker->pos(), QVector3D(width, 71, 0));
    EXPECT_EQ(w("PanelChat/lblNoiDungTo")->pos(), QVector3D(-width, 71, 0));
    EXPECT_GT(PanelChat::textWidth(ticker->text() + ticker->text()), width) << "a longer text runs further";
}

TEST_F(PanelChatTest, TheWarningFailingShowsDisconnectWhileTheChatWorks) {
    // Scripted before scriptWarning(), so the opening gets the failure. The call inside
    // openWithList() then adds nothing.
    t.http.fail(kWarning, RequestState::Error, QStringLiteral("no network"));
    scriptWarning();
    openWithList(2);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    EXPECT_EQ(chat().rowCount(), 2);
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Negotiation Request Finished with Error!")));
}

// ---- A sent message the server never confirmed --------------------------------------------

// A link down past the grace resets the room (input emptied): a message that was sent but not
// acknowledged goes back into the input instead of vanishing with the room.
TEST_F(PanelChatTest, AConnectionErrorBeforeTheAcknowledgementPutsTheMessageBack) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("see you at the match"));
    chat().ClickSendChat();
    ASSERT_EQ(w("PanelChat/input")->text(), QString());
    linkDown();
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("see you at the match"));
    // Sending had disabled the button. The reset must enable it, or the restored text could not be
    // sent with it.
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
    EXPECT_EQ(chat().rowCount(), 0) << "the room is reset as before";
}

TEST_F(PanelChatTest, AnAcknowledgedMessageIsNotPutBack) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("hello"));
    chat().ClickSendChat();
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].ack);
    // The acknowledgement ends the wait for this message, so the reset that follows has no text to
    // restore.
    sent[0].ack(Json::array({R"({"status":true,"id":90})"}));
    linkDown();
    EXPECT_EQ(w("PanelChat/input")->text(), QString());
}

// The message is sent for sure once it comes back as the user's own, or once the user writes
// something else: a later reset must not put old words over what the user has since typed.
struct KeptTextCase {
    const char* what;
    // Receives the fixture so that a case can push events or type into the input.
    std::function<void(PanelChatTest&)> between;  // after the send, before the connection error
    const char* input;                            // in the input after the error (what the user wrote stays)
};

class PanelChatKeptText : public PanelChatTest, public ::testing::WithParamInterface<KeptTextCase> {};

TEST_P(PanelChatKeptText, IsPutBackOnlyWhileUnsent) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("hello"));
    chat().ClickSendChat();
    GetParam().between(*this);
    linkDown();
    EXPECT_EQ(w("PanelChat/input")->text(), QString::fromUtf8(GetParam().input));
}

// Only one kind of message proves delivery: from account 42, without a user_id, and with the same
// words. If one of these differs, as in the cases with account 47, with user_id 3 or with
// "earlier", the sent text is still restored. Typing "hel" also drops the kept text, so the user's
// newer words stay.
INSTANTIATE_TEST_SUITE_P(
    Chat, PanelChatKeptText,
    ::testing::Values(
        KeptTextCase{"nothing_happens", [](PanelChatTest&) {}, "hello"},
        KeptTextCase{"own_message_comes_back",
                     [](PanelChatTest& f) {
                         f.newMessage(chatMessage(4, {{"customer_id", 42}, {"content", "hello"}}));
                     },
                     ""},
        KeptTextCase{"someone_else_writes_the_same",
                     [](PanelChatTest& f) {
                         f.newMessage(chatMessage(4, {{"customer_id", 47}, {"content", "hello"}}));
                     },
                     "hello"},
        KeptTextCase{"staff_writes_the_same",
                     [](PanelChatTest& f) {
                         f.newMessage(chatMessage(4, {{"customer_id", 42}, {"user_id", 3}, {"content", "hello"}}));
                     },
                     "hello"},
        KeptTextCase{"own_other_words_come_back",
                     [](PanelChatTest& f) {
                         f.newMessage(chatMessage(4, {{"customer_id", 42}, {"content", "earlier"}}));
                     },
                     "hello"},
        KeptTextCase{"user_edits_the_input",
                     [](PanelChatTest& f) { f.t.find(QStringLiteral("PanelChat/input"))->type(QStringLiteral("hel")); }, "hel"}),
    [](const auto& info) { return std::string(info.param.what); });

// The connection dropped and came back by itself (no connection error): the list it brings does not
// show the message, so its text goes back into the input.
TEST_F(PanelChatTest, AListAfterAReconnectionPutsBackAMessageItDoesNotShow) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("kick-off soon"));
    chat().ClickSendChat();
    // The link returns on the same client without a drop or failure being signalled, so the room
    // was not reset and only the new list can reveal the loss.
    socket()->serverConnects();
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("kick-off soon"));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
}

// The list came before the message was stored, so its text went back into the input; then the
// server confirms the message (its acknowledgement, or the message itself pushed back): the input
// no longer offers words that were sent, unless the user has changed them since.
struct ConfirmedCase {
    const char* what;
    // The user types after the text was restored and before the confirmation arrives.
    bool userEdits;
    // True confirms through the send's callback, false through the message pushed back by the
    // server.
    bool byAcknowledgement;
    const char* input;
};

class PanelChatConfirmedLate : public PanelChatTest, public ::testing::WithParamInterface<ConfirmedCase> {};

TEST_P(PanelChatConfirmedLate, TakesThePutBackTextOutOfTheInput) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("kick-off soon"));
    chat().ClickSendChat();
    // Taken before the reconnection, so that its callback can later answer the original send.
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    socket()->serverConnects();
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
    ASSERT_EQ(w("PanelChat/input")->text(), QStringLiteral("kick-off soon"));
    // Typing replaces the whole content of the input. The text now differs from the restored one
    // by a single character, and that is enough to make it the user's own.
    if (GetParam().userEdits) w("PanelChat/input")->type(QStringLiteral("kick-off soon!"));
    if (GetParam().byAcknowledgement) sent[0].ack(Json::array({R"({"status":true,"id":90})"}));
    else newMessage(chatMessage(4, {{"customer_id", 42}, {"content", "kick-off soon"}}));
    EXPECT_EQ(w("PanelChat/input")->text(), QString::fromUtf8(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(Chat, PanelChatConfirmedLate,
                         ::testing::Values(ConfirmedCase{"acknowledged", false, true, ""},
                                           ConfirmedCase{"pushed_back", false, false, ""},
                                           ConfirmedCase{"acknowledged_after_the_user_changed_it", true, true, "kick-off soon!"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Words the user is writing are theirs: a list (the first one, which may come after the overlay went
// because the warning text failed, or the one every reconnection brings) leaves them in the input,
// and so does leaving the room and coming back; another account opening the room starts empty.
struct DraftCase {
    const char* what;
    std::function<void(PanelChatTest&)> after;  // after typing the draft
    // The input expected at the end: the draft for the account that wrote it, empty for another.
    const char* input;
};

class PanelChatDraft : public PanelChatTest, public ::testing::WithParamInterface<DraftCase> {};

TEST_P(PanelChatDraft, StaysInTheInputForItsAccount) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("what a goal"));
    GetParam().after(*this);
    EXPECT_EQ(w("PanelChat/input")->text(), QString::fromUtf8(GetParam().input));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
}

// Sends a longer list, 1 to 4, and waits out the delayed step, so the check on the input comes
// after all the work a list causes.
void listAgain(PanelChatTest& f) {
    f.socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 4)}));
    f.t.time.advance(PanelChat::kWaitMs);
}
// Leaves the room before logging in, so the draft has to survive both the closing and the new
// log-in. The steps then follow the order of a normal opening: connect, permission, list.
void reopenAs(PanelChatTest& f, int32_t account) {
    f.t.app().HomePanelClick();
    f.t.logIn(account);
    f.chat().ClickChattIO();
    f.socket()->serverConnects();
    f.socket()->serverSends("server-sent-authenticate", Json::array({true}));
    listAgain(f);
}

// The account decides: 42 finds its draft again after leaving, while 43 gets an empty input, so
// one user's words are not offered to the next.
INSTANTIATE_TEST_SUITE_P(Chat, PanelChatDraft,
                         ::testing::Values(DraftCase{"a_reconnections_list",
                                                     [](PanelChatTest& f) {
                                                         f.socket()->serverConnects();
                                                         f.socket()->serverSends("server-sent-authenticate", Json::array({true}));
                                                         listAgain(f);
                                                     },
                                                     "what a goal"},
                                           DraftCase{"the_same_account_opens_the_room_again",
                                                     [](PanelChatTest& f) { reopenAs(f, 42); }, "what a goal"},
                                           DraftCase{"another_account_opens_the_room", [](PanelChatTest& f) { reopenAs(f, 43); },
                                                     ""}),
                         [](const auto& info) { return std::string(info.param.what); });

// A warning text that fails ends no wait: the room still waits for its first list. A word already in
// the input when that list comes stays.
TEST_F(PanelChatTest, AWordTypedBeforeTheFirstListIsKept) {
    // Must come before openPermitted(), which queues the friendly text; the opening uses the
    // answer scripted first.
    t.http.fail(kWarning, RequestState::Error, QStringLiteral("Connection closed"));
    openPermitted();
    ASSERT_TRUE(t.loading());
    w("PanelChat/input")->type(QStringLiteral("first!"));
    socket()->serverSends("server-sent-chat-list", Json::array({chatListText(1, 3)}));
    // Checked without advancing the clock, so the draft must survive the drawing of the list
    // itself. The send below also works before the delayed step has run.
    EXPECT_EQ(w("PanelChat/input")->text(), QStringLiteral("first!"));
    chat().ClickSendChat();
    const auto sent = socket()->emittedAs("client-sent-chat");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].args.is_array() && sent[0].args.size() == 1 && sent[0].args[0].is_string());
    EXPECT_EQ(sent[0].args[0].get<std::string>(), R"({"customer_id":42,"chat_content":"first!"})");
}

// After the reset the room is opened again; its list decides whether the text is still missing.
struct UnconfirmedCase {
    const char* what;
    Json extra;        // the list's last message, over message 4's defaults
    // Differs from 42 only in the last case, where the kept text must not pass to the other
    // account.
    int32_t reopenAs;  // the account that opens the room again
    const char* input;
};

class PanelChatUnconfirmed : public PanelChatTest, public ::testing::WithParamInterface<UnconfirmedCase> {};

TEST_P(PanelChatUnconfirmed, TheNextListKeepsItInTheInputUnlessItShowsIt) {
    openWithList(3);
    w("PanelChat/input")->type(QStringLiteral("hello"));
    chat().ClickSendChat();  // never acknowledged
    // The outage resets the room and puts the text back. The kept message must outlast this and
    // the new connection, since only the next list decides about it.
    linkDown();
    t.logIn(GetParam().reopenAs);
    chat().ClickChattIO();
    socket()->serverConnects();
    socket()->serverSends("server-sent-authenticate", Json::array({true}));
    // Builds the list from messages 1 to 3 plus a fourth that carries the case's fields, so the
    // cases differ in that last message alone.
    Json list = Json::parse(chatListText(1, 3));
    list.push_back(chatMessage(4, GetParam().extra));
    socket()->serverSends("server-sent-chat-list", Json::array({list.dump()}));
    t.time.advance(PanelChat::kWaitMs);
    EXPECT_EQ(w("PanelChat/input")->text(), QString::fromUtf8(GetParam().input));
    EXPECT_TRUE(w("PanelChat/btnSend")->enabled());
}

// The text is taken out only if the list shows the same words from the same account, 42. Equal
// words from 47 do not count as delivery, and an empty extra leaves message 4 with its default
// text.
INSTANTIATE_TEST_SUITE_P(
    Chat, PanelChatUnconfirmed,
    ::testing::Values(UnconfirmedCase{"not_in_the_list", Json::object(), 42, "hello"},
                      UnconfirmedCase{"in_the_list_by_the_user", Json{{"customer_id", 42}, {"content", "hello"}}, 42, ""},
                      UnconfirmedCase{"same_words_by_someone_else", Json{{"customer_id", 47}, {"content", "hello"}}, 42, "hello"},
                      UnconfirmedCase{"another_account_opens_the_room", Json::object(), 43, ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace md
