// The live score feed on the real interface with a scripted socket server: opening, permission,
// the list and its delayed step, inserts, updates and deletions, the colours and the newest marker,
// the row display (texts, times, icons), the scroll rules, and events whose argument cannot be read.
#include "realtime/panel_live.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "realtime/item_live.h"
#include "realtime/live_item.h"
#include "tips/panel_main.h"
#include "unit/view_mirror.h"

#include <gtest/gtest.h>

namespace md {
namespace {

// Names of the events the scripted server sends to the panel. They are compared and sent as plain
// text, so each must match the panel's own spelling exactly. kListRequest further down goes the
// other way: it is the one the panel emits.
const std::string kList = "server-sent-livescore-list";
const std::string kPermission = "server-sent-livescore-permission";
const std::string kInsert = "server-sent-insert-livescore";
const std::string kDelete = "server-sent-delete-livescore";
const std::string kUpdate = "server-sent-update-livescore";
const std::string kListRequest = "client-sent-livescore-list";

// The test clock stands at 2024-03-01 12:00 UTC.
const char* kPast = "2024-03-01 10:00:00";
// Eight hours after the test clock, where kPast is two hours before it. A row with kFuture counts
// as still to come whatever its score, so a test that needs a settled result must use kPast.
const char* kFuture = "2024-03-01 20:00:00";

// Puts the id into the team names, tip and pick, so a row's texts tell which entry it came from.
// The defaults give a shown entry (status 1) whose action time has passed and whose score of 0
// means no result yet, so its row shows as in play.
Json entry(int id, int status = 1, int score = 0, const std::string& actionTime = kPast) {
    return Json{{"id", id},
                {"home_team", "Home " + std::to_string(id)},
                {"guest_team", "Guest " + std::to_string(id)},
                {"start_time", "2024-03-01 09:30:00"},
                {"action_time", actionTime},
                {"end_time", "2024-03-01 11:45:00"},
                {"score", score},
                {"status", status},
                {"content", "Tip " + std::to_string(id)},
                {"team_prediction", "Pick " + std::to_string(id)},
                {"name", "League"}};
}

// Entries 1..n, status 1 unless the id is listed as hidden.
Json entries(int n, std::vector<int> hidden = {}) {
    Json list = Json::array();
    for (int id = 1; id <= n; ++id)
        list.push_back(entry(id, std::find(hidden.begin(), hidden.end(), id) == hidden.end() ? 1 : 0));
    return list;
}

// Wraps a value as the feed carries it: an argument array with one string that holds the JSON.
// Sending the value itself as structured JSON is a different case, which the panel drops as
// unreadable.
Json text(const Json& j) { return Json::array({j.dump()}); }

// Drives the panel of a full TestApp through its fake sockets and its test clock. The helpers
// build on one another: openPermitted gets as far as the list request, openWithList adds a list
// that is on view, and push delivers a later change. Nothing moves in time unless a test advances
// the clock.
class PanelLiveTest : public ::testing::Test {
protected:
    PanelLiveTest() { t.prefs.setInt(QStringLiteral("LoginFacebook"), 1); }

    PanelLive& live() { return *t.app().PanelLive; }
    // The newest client, so the answer changes when the panel opens again. A test that wants to
    // look at an earlier connection has to keep its pointer before the second opening.
    FakeSocketClient* socket() { return t.sockets.last(); }

    // Logged in as 42, the live tab opened and permitted; the list request is out.
    void openPermitted() {
        t.logIn(42);
        live().ClickLive();
        // An ASSERT macro leaves the current function with a plain return, so it needs a void
        // helper, and a failure here ends the helper but not the test that called it.
        ASSERT_NE(socket(), nullptr);
        // The connection comes up before the answer, in the order a real server would give. The
        // granted permission is what makes the panel emit its list request.
        socket()->serverConnects();
        socket()->serverSends(kPermission, Json::array({true}));
    }
    // Leaves the clock alone, so a test can look at the state between the arrival of the list and
    // the delayed step that shows the table. The rows are already built and marked at that point.
    void sendList(const Json& list) { socket()->serverSends(kList, text(list)); }
    // A pushed event, then the end of that turn of the event loop.
    void push(const std::string& event, const Json& args) {
        socket()->serverSends(event, args);
        // Marker, colours and scroll position are brought up to date at the end of the turn, not
        // inside the event handler. Advancing by zero runs that pending work, and without it
        // looks() could read the marks from before the event.
        t.time.advance(0);
    }
    // ... and a list has arrived and been shown.
    void openWithList(const Json& list) {
        openPermitted();
        sendList(list);
        // Moves the clock exactly to the moment of the delayed step, which shows the table, sets
        // the scroll position and drops the loading overlay.
        t.time.advance(live().DelayMs);
    }

    std::vector<int> rowIds() {
        std::vector<int> ids;
        // Reads the rows in table order, hidden ones included, so the result also shows that a
        // hidden entry keeps its place.
        for (int i = 0; i < live().rowCount(); ++i) ids.push_back(live().row(i)->Item.id);
        return ids;
    }
    // One letter per row: D newest (colDangDa and the marker), C colChan, L colLe, h hidden; '?' for
    // any other state, such as a marker on a row that is not the newest.
    std::string looks() {
        // Colour and marker are read together so that a half-updated row shows up as '?'. Six rows
        // with the second and fifth hidden read "ChLChD" when all is well.
        std::string out;
        for (int i = 0; i < live().rowCount(); ++i) {
            LiveItem* r = live().row(i);
            const QColor c = r->sprBg->color();
            const bool marked = r->spriteMoiNhat->visible();
            // Visibility is tested first because a hidden row's colour doesn't matter, but a
            // marker left on a hidden row does and gives '?'.
            if (!r->row()->visible()) out += marked ? '?' : 'h';
            else if (c == live().ColorDangDa && marked) out += 'D';
            else if (marked) out += '?';
            else if (c == live().ColorChan) out += 'C';
            else if (c == live().ColorLe) out += 'L';
            else out += '?';
        }
        return out;
    }
    Widget* table() { return live().Table; }
    Widget* emptyState() { return live().ConnectionFailed; }

    TestApp t;
};

// ---- Opening ---------------------------------------------------------------------------

TEST_F(PanelLiveTest, OpeningLoggedOutLogsTheEventAsksForALogInAndConnectsNothing) {
    // No logIn comes before this tap, so the panel has no account to connect with. The event is
    // logged before that matters, which is why it is expected even though nothing opens.
    t.find(QStringLiteral("PanelMain/BtnLive"))->tap();
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("OpenLive")});
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_TRUE(t.sockets.clients.empty());
    EXPECT_FALSE(live().shown());
    EXPECT_TRUE(t.app().PanelMain->Vang[5]->visible()) << "the highlight moves all the same";
}

TEST_F(PanelLiveTest, OpeningSubscribesInOrderThenConnectsWithTheToken) {
    // A token of its own, different from the default one, shows that the query carries what the
    // login gave and not a fixed text.
    t.logIn(42, "tok-42");
    t.find(QStringLiteral("PanelMain/BtnLive"))->tap();
    ASSERT_NE(socket(), nullptr);
    // The whole vector is compared, so both the order and the repeats count: "connect" and "error"
    // are each subscribed twice, by different watchers. Adding, removing or moving a subscription
    // in the panel means changing this list too.
    EXPECT_EQ(socket()->subscriptions,
              (std::vector<std::string>{kList, kPermission, "connect", "error", kInsert, kDelete, kUpdate, "connect", "error",
                                        "disconnect", "oversized", "stopped"}))
        << "an error handler to log a failed attempt; the waits of the conventions (the outage among them) watched last";
    // One opening, made after the handlers are in place, so that no early event can arrive without
    // a listener.
    EXPECT_EQ(socket()->opens, 1);
    EXPECT_EQ(socket()->options.url, QStringLiteral("https://chat.test:3400/socket.io/"));
    ASSERT_EQ(socket()->options.query.size(), 1u);
    EXPECT_EQ(socket()->options.query[0], std::make_pair(QStringLiteral("token"), QStringLiteral("tok-42")));
    EXPECT_TRUE(socket()->emitted.empty()) << "nothing is sent before the permission answer";
    EXPECT_TRUE(live().shown());
    EXPECT_TRUE(t.find(QStringLiteral("PanelMain"))->visible());
    EXPECT_TRUE(t.app().PanelMain->Vang[5]->visible());
    // Opening shows the screen and the overlay but leaves the table hidden, since rows from an
    // earlier visit may still be in it.
    EXPECT_FALSE(table()->visible()) << "the table waits for its list";
    EXPECT_TRUE(t.loading());
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("OpenLive")});
    socket()->serverConnects();
    // The debug line comes from the connect handler, so it can be expected only after the server
    // has accepted the connection.
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("Connect")));
}

TEST_F(PanelLiveTest, ThePermissionAsksForTheListOnceAsAJsonText) {
    openPermitted();
    const auto requests = socket()->emittedAs(kListRequest);
    ASSERT_EQ(requests.size(), 1u);
    // The argument is one string holding JSON, not an object, and 42 is the id that openPermitted
    // logged in with. Sending the object itself would fail this comparison.
    EXPECT_EQ(requests[0].args, Json::array({"{\"customer_id\":42}"}));
    // The request asks for no acknowledgement: the answer comes back as a list event of its own.
    EXPECT_FALSE(requests[0].ack);
}

TEST_F(PanelLiveTest, ARefusalDiscardsTheRowsClosesAndShowsTheNotice) {
    openWithList(entries(3));
    live().ClickLive();  // a second opening, now refused
    // Fetched again after the second ClickLive, because the refusal has to reach the new client
    // and not the one that brought the rows.
    FakeSocketClient* second = socket();
    ASSERT_NE(second, nullptr);
    second->serverSends(kPermission, Json::array({false}));
    EXPECT_TRUE(second->closed);
    EXPECT_TRUE(second->emittedAs(kListRequest).empty());
    // A refusal throws away rows left from the earlier, permitted opening. Hiding the screen, by
    // contrast, keeps them.
    EXPECT_EQ(live().rowCount(), 0);
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("MuaVip"));
    // Time passes after the refusal to show that no step left over from opening brings the table
    // back.
    t.time.advance(1000);
    EXPECT_FALSE(table()->visible());
}

// Behind the notice the screen itself says why it holds no list, and offers the way home and
// another try; a blank live screen behind the bar would be a dead end.
TEST_F(PanelLiveTest, ARefusalLeavesTheReasonOnTheScreenWithAWayOn) {
    openPermitted();
    // The refusal follows a granted permission on the same connection, so the panel must accept a
    // changed answer while it still waits for the list.
    socket()->serverSends(kPermission, Json::array({false}));
    // The notice is closed first because what is under test is what the screen offers without it:
    // a visible reason, and buttons that keep it from being a dead end.
    t.app().PanelPopup->Close();
    EXPECT_TRUE(live().shown());
    EXPECT_FALSE(table()->visible());
    EXPECT_TRUE(live().VipRefused->activeInHierarchy());
    EXPECT_FALSE(emptyState()->visible()) << "a refusal is no failed connection";
    EXPECT_FALSE(t.app().DeadEnd());

    // Another try: the message goes while the new connection waits, and comes back with its refusal.
    t.find("PanelLive/VipRefused/BtnReopen")->tap();
    // A second client shows that the button makes a new connection and doesn't just ask again on
    // the old one.
    ASSERT_EQ(t.sockets.clients.size(), 2u);
    EXPECT_TRUE(t.loading());
    // The message has to go as soon as the new attempt starts, or it would stand behind the
    // overlay as if the answer were already known.
    EXPECT_FALSE(live().VipRefused->visible());
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({false}));
    EXPECT_TRUE(live().VipRefused->visible());
    t.app().PanelPopup->Close();

    // Granted this time (the account became VIP meanwhile): the list takes the message's place.
    t.find("PanelLive/VipRefused/BtnReopen")->tap();
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({true}));
    sendList(entries(2));
    // The message gives way to the table in the delayed step, so the clock must reach it before
    // both are checked.
    t.time.advance(live().DelayMs);
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(live().VipRefused->visible());
    // The operation's result is dereferenced before the field is read. The reported state has to
    // agree with the widgets, so "refused" is false once a list is on view.
    EXPECT_EQ((*t.app().operations().call(QStringLiteral("PanelLive.State"), Json::array()))["refused"], false);
}

// The server may refuse on a reconnection, with the list on screen (the VIP period ended).
TEST_F(PanelLiveTest, ARefusalAfterAReconnectionTakesTheShownListAway) {
    openWithList(entries(3));
    ASSERT_TRUE(table()->visible());
    // The same client connects again without a new opening, so the panel still has its rows and
    // its visible table when the refusal arrives.
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({false}));
    EXPECT_EQ(live().rowCount(), 0);
    EXPECT_FALSE(table()->visible()) << "no empty list in place of the reason";
    EXPECT_TRUE(live().VipRefused->visible());
    t.app().PanelPopup->Close();
    EXPECT_FALSE(t.app().DeadEnd());
}

TEST_F(PanelLiveTest, AfterARefusalTheHomeButtonFetchesAndShowsHome) {
    // The reply for the home screen's request is set before the tap, because the button fetches
    // and shows home in one go.
    t.http.ok("api/match/tiplimit", "[]");
    openPermitted();
    socket()->serverSends(kPermission, Json::array({false}));
    t.app().PanelPopup->Close();
    t.find("PanelLive/VipRefused/BtnHome")->tap();
    EXPECT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelHome"));
    // The bar's own button must follow as well, otherwise home would be on view with another tab
    // still marked.
    EXPECT_TRUE(t.app().PanelMain->BtnHome->isOn());
    EXPECT_FALSE(t.loading());
}

TEST_F(PanelLiveTest, ARefusalRightAfterAListKeepsTheTableHidden) {
    openPermitted();
    sendList(entries(2));
    // The refusal arrives while the list's delayed step is still pending. That step would show the
    // table, so the refusal has to cancel it as well as discard the two rows.
    socket()->serverSends(kPermission, Json::array({false}));
    t.time.advance(1000);
    EXPECT_FALSE(table()->visible()) << "the list's delayed step does not outlive the refusal";
    EXPECT_EQ(live().rowCount(), 0);
    EXPECT_EQ(t.popupText(), t.T("MuaVip"));
}

TEST_F(PanelLiveTest, HidingClosesTheConnectionKeepsTheRowsAndTheNextOpenHidesThemAtOnce) {
    openWithList(entries(3));
    // Kept before leaving, since the later ClickLive makes a new client and socket() would then
    // return that one.
    FakeSocketClient* first = socket();
    // Leaves the live tab for another screen. That closes the connection but keeps the three rows,
    // which are replaced only when the next list arrives.
    t.app().ToDay();
    EXPECT_TRUE(first->closed);
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("Close connection")));
    EXPECT_EQ(live().rowCount(), 3);
    live().ClickLive();
    // The old rows exist but must not be seen, because they may be out of date until the new
    // connection brings its own list.
    EXPECT_FALSE(table()->visible());
    EXPECT_EQ(live().rowCount(), 3) << "the old rows stay until the next list";
}

TEST_F(PanelLiveTest, LeavingBeforeTheDelayedStepDoesNotBringTheScreenBack) {
    openPermitted();
    sendList(entries(2));
    // Leaves between the list and its delayed step. If the step were still to run, it would show
    // the live screen over the one the user went to.
    t.app().ToDay();
    t.time.advance(1000);
    EXPECT_FALSE(live().shown());
}

TEST_F(PanelLiveTest, AfterAReconnectionTheListIsRequestedAndRebuiltAgain) {
    openWithList(entries(3));
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({true}));
    // Both requests are on the same client: one from the first permission and one from the
    // permission after the reconnection. The panel asks again each time it is granted.
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 2u);
    // Ids 7 and 8 replace 1 to 3 at once, before the delay. Of the two, 8 is the newest and gets
    // D, and 7 is one step back and gets C, hence "CD".
    sendList(Json::array({entry(7), entry(8)}));
    EXPECT_EQ(rowIds(), (std::vector<int>{7, 8}));
    t.time.advance(live().DelayMs);
    EXPECT_EQ(looks(), "CD");
}

// ---- The list and its delayed step -----------------------------------------------------

TEST_F(PanelLiveTest, SixEntriesTwoHiddenShowFourAndScrollToTheStart) {
    openPermitted();
    sendList(entries(6, {2, 5}));
    EXPECT_EQ(live().rowCount(), 6);
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Counting back from the end: 6 is the newest, 5 is hidden, 4 takes C, 3 takes L, 2 is hidden
    // and 1 takes C again. Hidden rows do not use up a colour, and the marks are there before the
    // table is shown.
    EXPECT_EQ(looks(), "ChLChD");
    // One millisecond short of the delay, so the two checks after it pin the step to its exact
    // time and show that the overlay stays until then.
    t.time.advance(live().DelayMs - 1);
    EXPECT_FALSE(table()->visible());
    EXPECT_TRUE(t.loading());
    t.time.advance(1);
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(live().shown());
    // Four shown rows go to the start although the table holds six, so the rule counts shown rows
    // and not all of them.
    EXPECT_EQ(live().ScrollPosition(), 0.0);
    // The two scales run opposite ways: ScrollPosition() is 0.0 at the start of the list, where
    // the scroll view itself reads 1.0. Code that mixes them up would land at the wrong end.
    EXPECT_EQ(live().Scroll->scroll(), 1.0) << "the start of the list is the top of the view";
}

TEST_F(PanelLiveTest, FiveShownEntriesScrollToTheEnd) {
    // Five is the smallest number of shown rows that sends the view to the end; with four it goes
    // to the start.
    openWithList(entries(5));
    EXPECT_EQ(looks(), "LCLCD");
    EXPECT_EQ(live().ScrollPosition(), 1.0);
    EXPECT_EQ(live().Scroll->scroll(), 0.0);
}

TEST_F(PanelLiveTest, ANewListReplacesEveryOldRow) {
    openWithList(entries(4));
    // The new list opens with a hidden entry and shares no id with the old one, so an old row left
    // behind would show in the ids.
    sendList(Json::array({entry(9, 0), entry(10)}));
    EXPECT_EQ(rowIds(), (std::vector<int>{9, 10}));
    // Id 1 belonged to the old list. If the index still knew it, this deletion would reach for a
    // row that is gone or take away a wrong one.
    live().OnDeleteMessage(Json::array({1}));
    EXPECT_EQ(rowIds(), (std::vector<int>{9, 10})) << "the index holds only the new rows";
}

class PanelLiveEmpty : public PanelLiveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PanelLiveEmpty, ShowsTheEmptyTableAfterTheWait) {
    openPermitted();
    // Checked first so that the visible table at the end is known to come from the empty list.
    ASSERT_FALSE(table()->visible());
    // The text goes out as it stands. An empty array, null and an array with spaces each count as
    // a list without entries, not as unreadable events, so the delayed step still runs and ends
    // the wait.
    socket()->serverSends(kList, Json::array({GetParam()}));
    EXPECT_EQ(live().rowCount(), 0);
    EXPECT_TRUE(t.loading()) << "until the list is on view";
    t.time.advance(live().DelayMs);
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(live().ScrollPosition(), 0.0);
}

// GoogleTest allows only letters, digits and underscores in parameter names and wants each name to
// be unique. These texts have hardly any such characters, so the names are made through
// numberedBy.
INSTANTIATE_TEST_SUITE_P(Table, PanelLiveEmpty, ::testing::Values("[]", "null", " [ ] "),
                         md::test::numberedBy([](const char* list) { return list; }));

// The alternation is counted back from the newest shown row; hidden rows are skipped.
struct AlternationCase {
    // A digit of 1 gives a shown entry and any other digit a hidden one. Ids are given out from 1
    // in the order of the digits.
    const char* statuses;  // one digit per entry
    const char* looks;
};

class PanelLiveAlternation : public PanelLiveTest, public ::testing::WithParamInterface<AlternationCase> {};

TEST_P(PanelLiveAlternation, ColoursCountBackFromTheNewest) {
    Json list = Json::array();
    int id = 0;
    // The digit's value is its distance from '0', so this notation can hold the statuses 0 to 9
    // and nothing negative.
    for (const char* s = GetParam().statuses; *s; ++s) list.push_back(entry(++id, *s - '0'));
    openWithList(list);
    EXPECT_EQ(looks(), GetParam().looks);
}

// In "0101" the last row is the newest, the third is hidden and the second gets C, which reads
// "hChD". With "1100" the marker skips the two hidden rows at the end and lands on the second, and
// with "000" no row gets it.
INSTANTIATE_TEST_SUITE_P(Table, PanelLiveAlternation,
                         ::testing::Values(AlternationCase{"1", "D"}, AlternationCase{"11", "CD"}, AlternationCase{"111", "LCD"},
                                           AlternationCase{"11111", "LCLCD"}, AlternationCase{"111111", "CLCLCD"},
                                           AlternationCase{"1100", "CDhh"}, AlternationCase{"0101", "hChD"},
                                           AlternationCase{"000", "hhh"}, AlternationCase{"1201", "ChhD"}),
                         md::test::namedBy([](const AlternationCase& c) { return std::string("statuses ") + c.statuses; }));

// ---- Inserts, updates and deletions ----------------------------------------------------------

TEST_F(PanelLiveTest, AnInsertAddsTheLastRowWhichBecomesTheNewest) {
    openWithList(entries(2));
    // The new entry goes in as the last row. The marker moves from 2 to 3 and the colours shift
    // with it, so 2 turns to C and 1 to L.
    push(kInsert, text(entry(3)));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(looks(), "LCD");
    // Three shown rows would put a list at its start. An insert does not follow that count and
    // goes to the end, so the new row is in view.
    EXPECT_EQ(live().ScrollPosition(), 1.0) << "an insert always ends at the end";
    EXPECT_EQ(live().row(2)->lblTran->text(), QStringLiteral("Home 3 vs Guest 3"));
}

// One insert event on a table that holds entries 1 and 2. args is the complete argument array,
// which lets a case leave the argument out or add a second one.
struct InsertCase {
    const char* what;
    Json args;
    std::vector<int> ids;
    const char* looks;
};

class PanelLiveInsert : public PanelLiveTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(PanelLiveInsert, EndsAtTheEndOfTheList) {
    openWithList(entries(2));
    // Two shown rows start at 0.0, so the 1.0 expected at the end can come only from the insert.
    ASSERT_EQ(live().ScrollPosition(), 0.0);
    push(kInsert, GetParam().args);
    EXPECT_EQ(rowIds(), GetParam().ids);
    EXPECT_EQ(looks(), GetParam().looks);
    EXPECT_EQ(live().ScrollPosition(), 1.0);
}

// A hidden entry adds a row but leaves the marker on 2, giving "CDh". Null and a missing argument
// add no row and still scroll to the end, whereas a list, update or deletion without an argument
// is dropped. An extra second argument is ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelLiveInsert,
    ::testing::Values(InsertCase{"shown", text(entry(3)), {1, 2, 3}, "LCD"},
                      InsertCase{"hidden", text(entry(3, 0)), {1, 2, 3}, "CDh"},
                      InsertCase{"null", Json::array({"null"}), {1, 2}, "CD"},
                      InsertCase{"no_argument", Json::array(), {1, 2}, "CD"},
                      InsertCase{"text_holding_json_text", Json::array({entry(3).dump(), "ignored"}), {1, 2, 3}, "LCD"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PanelLiveTest, EnoughInsertsOnAnEmptyListStillEndAtTheEnd) {
    openWithList(Json::array());
    for (int id = 1; id <= 3; ++id) {
        // Each insert ends its own turn, so the position is checked with one, two and three rows.
        // The empty list before them had put the view at the start.
        push(kInsert, text(entry(id)));
        EXPECT_EQ(live().ScrollPosition(), 1.0) << id;
    }
    EXPECT_EQ(looks(), "LCD");
}

TEST_F(PanelLiveTest, AnUpdateRedrawsTheRowInPlace) {
    openWithList(entries(3));
    // Score 1 with a past action time is a win, so besides the changed name the update has to
    // switch the row from the in-play icon to the "win" sprite.
    Json changed = entry(2, 1, 1);
    changed["home_team"] = "Changed";
    push(kUpdate, text(changed));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(live().row(1)->lblTran->text(), QStringLiteral("Changed vs Guest 2"));
    EXPECT_EQ(live().row(1)->Item.score, 1);
    EXPECT_EQ(live().row(1)->SpriteKetQua->sprite(), QStringLiteral("win"));
    EXPECT_EQ(looks(), "LCD");
    // The position after an update follows the shown-row rule, and three shown rows mean the
    // start.
    EXPECT_EQ(live().ScrollPosition(), 0.0);
}

TEST_F(PanelLiveTest, AnUpdateOfTheNewestRowKeepsItsMarker) {
    openWithList(entries(3));
    // Score 2 stands for a lost pick, whose sprite name is written "Lost" with a capital letter,
    // unlike "win" and "draw".
    Json changed = entry(3, 1, 2);
    push(kUpdate, text(changed));
    // Redrawing a row clears its marker, as a row is shown without one after Init, so the panel
    // has to mark the newest row again after the update.
    EXPECT_EQ(looks(), "LCD");
    EXPECT_EQ(live().row(2)->SpriteKetQua->sprite(), QStringLiteral("Lost"));
}

// The feed's view reads each entry through the list's roles and hears of every change of what a
// row shows: the marker moving, the colours, a row hidden, an entry redrawn.
TEST_F(PanelLiveTest, TheViewHearsOfEveryChangeOfWhatARowShows) {
    // Attached before any row exists, so the mirror builds its content from the model's signals
    // alone. A change that the model doesn't announce leaves an old value in the mirror and a
    // mismatch in the next check.
    test::ViewMirror view(*table()->rowModel());
    auto expectViewMatches = [&](const char* step) {
        // A different size stops the check here, before the loop reads rows that one of the two
        // sides does not have. The ASSERT leaves the lambda and not the test.
        ASSERT_EQ(view.size(), live().rowCount()) << step;
        for (int i = 0; i < live().rowCount(); ++i) {
            LiveItem* r = live().row(i);
            EXPECT_EQ(view.value(i, "shown").toBool(), r->row()->visible()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "newest").toBool(), r->spriteMoiNhat->visible()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "background").value<QColor>(), r->sprBg->color()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "match").toString(), r->lblTran->text()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "pick").toString(), r->lblChon->text()) << step << " row " << i;
            EXPECT_EQ(view.value(i, "result").toString(), r->SpriteKetQua->sprite()) << step << " row " << i;
        }
    };
    openWithList(entries(5, {3}));
    expectViewMatches("the list");
    push(kInsert, text(entry(6)));
    expectViewMatches("an insert");
    // Entry 6 was the newest, so hiding it changes more than its own row: the marker goes back to
    // 5 and the colours of the other shown rows change too. The view must hear of each of them.
    push(kUpdate, text(entry(6, 0)));
    expectViewMatches("the newest hidden");
    Json changed = entry(2, 1, 1);
    changed["team_prediction"] = "Other pick";
    push(kUpdate, text(changed));
    expectViewMatches("an entry redrawn");
    // Takes out the newest shown row, 5, so 4 becomes the newest while the hidden 6 stays last.
    push(kDelete, Json::array({5}));
    expectViewMatches("a deletion");
    // Entry 2 is still at index 1 after the deletion further down, and its redrawn pick has
    // survived the marking that followed.
    EXPECT_EQ(view.value(1, "pick").toString(), QStringLiteral("Other pick"));
}

TEST_F(PanelLiveTest, HidingTheNewestRowMovesTheMarkerAndTheColours) {
    openWithList(entries(5));
    // Hiding 5 leaves four shown rows: 4 gets D, 3 gets C, 2 gets L and 1 gets C, followed by the
    // hidden row. The position goes to the start because the count fell below five.
    push(kUpdate, text(entry(5, 0)));
    EXPECT_FALSE(live().row(4)->row()->visible());
    EXPECT_EQ(looks(), "CLCDh");
    EXPECT_EQ(live().ScrollPosition(), 0.0) << "four shown rows";
    // Showing the entry again restores the first state in full, colours and position included, so
    // hiding leaves nothing behind in the row.
    push(kUpdate, text(entry(5, 1)));
    EXPECT_EQ(looks(), "LCLCD");
    EXPECT_EQ(live().ScrollPosition(), 1.0);
}

TEST_F(PanelLiveTest, AnUpdateReachesEveryRowOfItsId) {
    // Id 1 stands in rows 0 and 2. The index has to keep both, since an update redraws each row of
    // the id, whereas a deletion takes just the first.
    openWithList(Json::array({entry(1), entry(2), entry(1)}));
    Json changed = entry(1);
    changed["content"] = "Both";
    push(kUpdate, text(changed));
    EXPECT_EQ(live().row(0)->lblTiLe->text(), QStringLiteral("Both"));
    EXPECT_EQ(live().row(2)->lblTiLe->text(), QStringLiteral("Both"));
    EXPECT_EQ(live().row(1)->lblTiLe->text(), QStringLiteral("Tip 2"));
}

TEST_F(PanelLiveTest, AnUpdateForAnUnknownIdOrNullChangesNothing) {
    openWithList(entries(3));
    // Halfway is a place that neither scroll rule would choose, so it stays at 0.5 only if the
    // event leaves the position alone.
    live().SetScrollPosition(0.5);
    // The unknown entry is a hidden one. If it were added as a row, the ids would show it, since
    // rowIds() lists hidden rows too.
    push(kUpdate, text(entry(99, 0)));
    push(kUpdate, Json::array({"null"}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(looks(), "LCD");
    EXPECT_EQ(live().ScrollPosition(), 0.5);
}

struct DeleteCase {
    const char* what;
    Json id;
};

class PanelLiveDelete : public PanelLiveTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PanelLiveDelete, DiscardsTheFirstRowOfTheId) {
    // Five shown rows, with id 2 at the second and the fourth place, so the order left after each
    // deletion tells which of the two went.
    openWithList(Json::array({entry(1), entry(2), entry(3), entry(2), entry(4)}));
    ASSERT_EQ(live().ScrollPosition(), 1.0);
    push(kDelete, Json::array({GetParam().id}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(looks(), "CLCD");
    EXPECT_EQ(live().ScrollPosition(), 0.0) << "four shown rows are left";
    // The second deletion has to find the other row of the id, so the first one may not clear the
    // whole index entry.
    push(kDelete, Json::array({GetParam().id}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 3, 4}));
    // With no row left the event does nothing, which also covers a deletion the server sends
    // twice.
    push(kDelete, Json::array({GetParam().id}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 3, 4})) << "no row is left with that id";
    EXPECT_EQ(looks(), "LCD");
}

// The id may come as a number, as text made of digits or as a float without a fraction. All three
// must reach the rows of id 2.
INSTANTIATE_TEST_SUITE_P(Table, PanelLiveDelete,
                         ::testing::Values(DeleteCase{"number", 2}, DeleteCase{"text", "2"}, DeleteCase{"whole_float", 2.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PanelLiveTest, DeletingTheNewestMakesThePreviousShownRowTheNewest) {
    // Entry 3 is hidden, so once 4 is gone the marker has to pass over it to 2, giving "CDh".
    // Deleting the hidden 3 afterwards changes neither the marker nor the colours.
    openWithList(Json::array({entry(1), entry(2), entry(3, 0), entry(4)}));
    push(kDelete, Json::array({4}));
    EXPECT_EQ(looks(), "CDh");
    push(kDelete, Json::array({3}));
    EXPECT_EQ(looks(), "CD");
}

TEST_F(PanelLiveTest, DeletingAnUnknownIdChangesNothing) {
    openWithList(entries(3));
    live().SetScrollPosition(0.5);
    push(kDelete, Json::array({99}));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(live().ScrollPosition(), 0.5);
}

TEST_F(PanelLiveTest, ChangesBeforeTheListWorkOnTheHiddenTableAndTheListReplacesThem) {
    openPermitted();
    // An insert may come before the list. It makes a row, but neither shows the table nor ends the
    // wait, because only the list does that.
    push(kInsert, text(entry(5)));
    EXPECT_EQ(rowIds(), (std::vector<int>{5}));
    EXPECT_FALSE(table()->visible());
    EXPECT_TRUE(t.loading());
    // Entry 5 is not in this list and goes: the list replaces the rows and does not merge with
    // them.
    sendList(entries(2));
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2}));
    t.time.advance(live().DelayMs);
    EXPECT_TRUE(table()->visible());
}

TEST_F(PanelLiveTest, RowsForwardDragsToTheScrollView) {
    openWithList(entries(2));
    // Added after the list so that both ways of making a row, from a list and from an insert, are
    // checked for the drag target.
    push(kInsert, text(entry(3)));
    for (int i = 0; i < live().rowCount(); ++i) EXPECT_EQ(live().row(i)->row()->dragTarget(), live().Scroll) << i;
}

// ---- Unreadable events -------------------------------------------------------------------

struct MalformedCase {
    const char* what;
    std::string event;
    Json args;
};

// Each case sends one event that cannot be read to a panel with three rows, and nothing may change
// but the debug log. It is set up so that a partly handled event would show in the rows, the
// position, the table or the overlay.
class PanelLiveMalformed : public PanelLiveTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(PanelLiveMalformed, DropsTheEventWithADebugLine) {
    openWithList(entries(3));
    // Hiding the table and holding the overlay put back the state of waiting for a list. A bad
    // list that still started the delayed step would then show the table and drop the overlay.
    table()->hide();
    const Request wait = t.holdOverlay();
    live().SetScrollPosition(0.5);
    const int lines = t.log.debugLines.size();
    const size_t emitted = socket()->emitted.size();
    // An exception thrown in the handler would go out into the socket client, so the panel has to
    // catch it and write a line to the log.
    ASSERT_NO_THROW(socket()->serverSends(GetParam().event, GetParam().args));
    EXPECT_GT(t.log.debugLines.size(), lines) << "a debug line says why";
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(looks(), "LCD");
    EXPECT_EQ(live().ScrollPosition(), 0.5);
    EXPECT_EQ(socket()->emitted.size(), emitted);
    // Waits after the event, so that a step it may have started has time to run before the overlay
    // and the table are checked.
    t.time.advance(1000);
    EXPECT_TRUE(t.loading()) << "the overlay stays";
    EXPECT_FALSE(table()->visible());
}

// Many values are chosen because a careless reading gives an id that is in the table. 4294967297
// is 2^32 + 1 and becomes 1 when cut to 32 bits, and "1x", 1.5 and true can also end up as 1, so
// row 1 would vanish. 2147483648 is one more than a 32-bit signed integer can hold.
INSTANTIATE_TEST_SUITE_P(Table, PanelLiveMalformed,
                         ::testing::Values(MalformedCase{"list_missing", kList, Json::array()},
                                           MalformedCase{"list_structured", kList, Json::array({entries(2)})},
                                           MalformedCase{"list_number", kList, Json::array({5})},
                                           MalformedCase{"list_not_json", kList, Json::array({"[{\"id\":1"})},
                                           MalformedCase{"list_object", kList, Json::array({entry(1).dump()})},
                                           MalformedCase{"list_of_numbers", kList, Json::array({"[1,2]"})},
                                           MalformedCase{"list_bad_field", kList, Json::array({R"([{"id":"one"}])"})},
                                           MalformedCase{"list_id_out_of_range", kList, Json::array({R"([{"id":2147483648}])"})},
                                           MalformedCase{"insert_structured", kInsert, Json::array({entry(4)})},
                                           MalformedCase{"insert_not_json", kInsert, Json::array({"{id:4}"})},
                                           MalformedCase{"insert_array", kInsert, Json::array({"[]"})},
                                           MalformedCase{"update_missing", kUpdate, Json::array()},
                                           MalformedCase{"update_structured", kUpdate, Json::array({entry(1, 0)})},
                                           MalformedCase{"update_not_json", kUpdate, Json::array({"{"})},
                                           MalformedCase{"update_bad_status", kUpdate, Json::array({R"({"id":1,"status":"x"})"})},
                                           MalformedCase{"delete_missing", kDelete, Json::array()},
                                           MalformedCase{"delete_word", kDelete, Json::array({"one"})},
                                           MalformedCase{"delete_digits_and_more", kDelete, Json::array({"1x"})},
                                           MalformedCase{"delete_empty_text", kDelete, Json::array({""})},
                                           MalformedCase{"delete_fraction", kDelete, Json::array({1.5})},
                                           MalformedCase{"delete_out_of_range", kDelete, Json::array({4294967297LL})},
                                           MalformedCase{"delete_boolean", kDelete, Json::array({true})},
                                           MalformedCase{"delete_object", kDelete, Json::array({Json{{"id", 1}}})},
                                           MalformedCase{"permission_text", kPermission, Json::array({"true"})}),
                         [](const auto& info) { return std::string(info.param.what); });

// Here the permission comes without its argument after one that was granted. It is neither a yes
// nor a refusal: no second request goes out, the connection stays, and the list from the first
// request is still accepted.
TEST_F(PanelLiveTest, APermissionWithoutArgumentIsToldAndTheListStillCounts) {
    openPermitted();
    socket()->serverSends(kPermission, Json::array());
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 1u);
    EXPECT_FALSE(socket()->closed);
    // The wait ends with a notice, so the user isn't left behind the overlay if no list follows.
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    socket()->serverSends(kList, Json::array({entries(2).dump()}));
    t.time.advance(live().DelayMs);
    EXPECT_TRUE(table()->visible());
    EXPECT_EQ(live().rowCount(), 2);
}

// While the screen waits for its first list, every way the connection can fail is told once (a
// failed attempt once the link has stayed down for the grace) and the overlay goes, leaving the
// empty state with its way to try again; the client goes on reconnecting, and a list that arrives
// later is shown in its place.
struct LiveFailureCase {
    const char* what;
    // Plays the failure on the client that has just been opened, before any permission or list has
    // been given.
    std::function<void(FakeSocketClient&)> fail;
    const char* notice;
    // Zero means that the notice is expected at once, as for an event that arrives but cannot be
    // read.
    int toldAfterMs;  // a failed attempt is told once the link has stayed down for the grace
};

class PanelLiveWaitFailure : public PanelLiveTest, public ::testing::WithParamInterface<LiveFailureCase> {};

TEST_P(PanelLiveWaitFailure, DropsTheOverlayWithANotice) {
    // openPermitted is not used here because several cases fail before the connection is up.
    t.logIn(42);
    live().ClickLive();
    ASSERT_TRUE(t.loading());
    GetParam().fail(*socket());
    // The failed attempts are checked on both sides of the limit: one millisecond before it the
    // overlay still stands without a notice, and at the limit the notice is there.
    if (GetParam().toldAfterMs > 0) {
        t.time.advance(GetParam().toldAfterMs - 1);
        EXPECT_TRUE(t.loading()) << "the client still tries";
        EXPECT_FALSE(t.popupShown());
        t.time.advance(1);
    }
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T(GetParam().notice));
    EXPECT_TRUE(live().shown()) << "the live screen and the bar stay";
    EXPECT_FALSE(t.app().DeadEnd());
    EXPECT_FALSE(socket()->closed) << "reconnection goes on";
    // The popup is closed so that the checks below it look at the screen alone, and so that a
    // second notice would be seen.
    t.app().PanelPopup->Close();
    EXPECT_FALSE(table()->visible());
    EXPECT_TRUE(emptyState()->activeInHierarchy()) << "no list: the screen offers to try again";
    EXPECT_TRUE(t.find("PanelLive/ConnectionFailed/BtnTryAgain")->activeInHierarchy());
    EXPECT_FALSE(t.app().DeadEnd());
    // Another failure of the same opening. The client goes on trying by itself, and a notice for
    // each attempt would cover the screen again and again.
    socket()->serverFails(QStringLiteral("again"));
    EXPECT_FALSE(t.popupShown()) << "told once";
    // The same client recovers without a tap from the user, so giving the notice must not have
    // closed it or removed its handlers.
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({true}));
    socket()->serverSends(kList, Json::array({entries(3).dump()}));
    t.time.advance(live().DelayMs);
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(emptyState()->visible()) << "the list takes its place";
    EXPECT_EQ(live().rowCount(), 3);
}

// The first four cases are connection attempts that fail, whatever the reason, and share one
// notice after the grace. In the last two the link works but its data cannot be read; waiting
// would not help there, so toldAfterMs is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelLiveWaitFailure,
    ::testing::Values(
        LiveFailureCase{"refused",
                        [](FakeSocketClient& c) { c.serverFails(QStringLiteral("transport error: Connection refused")); },
                        "SocketFailed", SocketScreen::kOutageGraceMs},
        LiveFailureCase{"tls",
                        [](FakeSocketClient& c) {
                            c.serverFails(QStringLiteral("transport error: TLS: The certificate is self-signed, and untrusted"));
                        },
                        "SocketFailed", SocketScreen::kOutageGraceMs},
        LiveFailureCase{"time_out", [](FakeSocketClient& c) { c.serverFails(QStringLiteral("timeout")); }, "SocketFailed",
                        SocketScreen::kOutageGraceMs},
        LiveFailureCase{"connect_error", [](FakeSocketClient& c) { c.serverFails(QStringLiteral("connect error: bad token")); },
                        "SocketFailed", SocketScreen::kOutageGraceMs},
        LiveFailureCase{"permission_not_boolean",
                        [](FakeSocketClient& c) {
                            c.serverConnects();
                            // A text instead of a boolean. It may not be taken for consent just
                            // because it isn't empty.
                            c.serverSends(kPermission, Json::array({"yes"}));
                        },
                        "Unreadable", 0},
        LiveFailureCase{"unreadable_list",
                        [](FakeSocketClient& c) {
                            c.serverConnects();
                            c.serverSends(kPermission, Json::array({true}));
                            // The JSON breaks off in the middle of an object. Since the permission
                            // was granted, the panel is really waiting for this list, so it tells
                            // the user and does not just log the event.
                            c.serverSends(kList, Json::array({"[{oops"}));
                        },
                        "Unreadable", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// With the list on screen as while waiting for it: the client's retries are not told, a link
// down past the grace is.
TEST_F(PanelLiveTest, AFailureAfterTheListSaysNothingWithinTheGrace) {
    openWithList(entries(2));
    // The drop starts the grace. The failed attempt that follows belongs to the same outage and
    // does not start it again, since the notice comes exactly kOutageGraceMs after this point.
    socket()->serverDrops();
    socket()->serverFails(QStringLiteral("transport error"));
    t.time.advance(SocketScreen::kOutageGraceMs - 1);
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(live().rowCount(), 2);
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(emptyState()->visible()) << "the rows stay in view";
    t.time.advance(1);
    EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
    // Past the grace the rows could be out of date without the user knowing, so the empty state
    // takes the table's place.
    EXPECT_FALSE(table()->visible()) << "a table that no longer follows the server goes";
    EXPECT_TRUE(emptyState()->visible());
    EXPECT_FALSE(socket()->closed) << "reconnection goes on";
}

// Try again is the live tab's open: the overlay, a new connection with the token, the empty state
// out of the way until that one fails too (told again, once for the new open) or brings a list.
TEST_F(PanelLiveTest, TryAgainOpensANewConnectionBehindTheOverlay) {
    t.logIn(42);
    live().ClickLive();
    // Kept because the test has to see that this client is closed once the second one exists.
    FakeSocketClient* first = socket();
    first->serverFails(QStringLiteral("transport error: Connection refused"));
    t.time.advance(SocketScreen::kOutageGraceMs);
    t.app().PanelPopup->Close();
    ASSERT_TRUE(emptyState()->activeInHierarchy());

    t.find("PanelLive/ConnectionFailed/BtnTryAgain")->tap();
    ASSERT_EQ(t.sockets.clients.size(), 2u);
    // Two clients trying at the same time could both bring lists and notices to one panel, so the
    // old one has to stop first.
    EXPECT_TRUE(first->closed) << "the failed connection stops reconnecting";
    FakeSocketClient* second = socket();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->opens, 1);
    ASSERT_EQ(second->options.query.size(), 1u);
    EXPECT_EQ(second->options.query[0], std::make_pair(QStringLiteral("token"), QStringLiteral("tok-42")));
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(live().shown());
    EXPECT_FALSE(emptyState()->visible());
    EXPECT_FALSE(table()->visible());

    // The second opening fails in the same way and is told again. The limit of one notice holds
    // for each opening, not for the life of the panel.
    second->serverFails(QStringLiteral("transport error: Connection refused"));
    t.time.advance(SocketScreen::kOutageGraceMs);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("SocketFailed"));
    EXPECT_TRUE(emptyState()->visible());
    t.app().PanelPopup->Close();

    // The driver operation takes the same way as the button, shown by the third client it makes.
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelLive.TryAgain"), Json::array()));
    ASSERT_EQ(t.sockets.clients.size(), 3u);
    socket()->serverConnects();
    socket()->serverSends(kPermission, Json::array({true}));
    EXPECT_EQ(socket()->emittedAs(kListRequest).size(), 1u);
    sendList(entries(2));
    t.time.advance(live().DelayMs);
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(table()->visible());
    EXPECT_FALSE(emptyState()->visible());
    EXPECT_EQ((*t.app().operations().call(QStringLiteral("PanelLive.State"), Json::array()))["connectionFailed"], false);
}

// ---- Bounded rows --------------------------------------------------------------------------

// A flood of inserts keeps the newest rows only; updates, deletions and the marking still work on
// what is kept.
TEST_F(PanelLiveTest, AFloodOfInsertsKeepsOnlyTheNewestRows) {
    openWithList(entries(3));
    // Three times the limit, so the three rows of the list and the first two thirds of the inserts
    // must all be discarded.
    const int flood = 3 * PanelLive::kMaxRows;
    // Sent without ending the turn, so the limit has to hold within a burst too. Each id that
    // divides by ten is hidden, which puts hidden rows among those kept and those discarded.
    for (int id = 100; id < 100 + flood; ++id) socket()->serverSends(kInsert, text(entry(id, id % 10 == 0 ? 0 : 1)));
    t.time.advance(0);
    ASSERT_EQ(live().rowCount(), PanelLive::kMaxRows);
    // The ids run from 100 to 99 + flood and the last kMaxRows of them stay. With a limit of 50,
    // say, 100 to 249 would be sent and 200 would be the oldest one kept.
    const int oldestKept = 100 + flood - PanelLive::kMaxRows;
    EXPECT_EQ(live().row(0)->Item.id, oldestKept);
    int shown = 0;
    for (int i = 0; i < live().rowCount(); ++i) shown += live().row(i)->row()->visible() ? 1 : 0;
    // The panel's own count is compared with one made from the rows, because a discarded row has
    // to be taken out of the count if it was shown.
    EXPECT_EQ(live().shownCount(), shown);
    const std::string marks = looks();
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 'D'), 1);
    // The last row has the id 99 + flood, and it is the newest shown row only if that number does
    // not divide by ten. A new value of kMaxRows has to keep this true, or the hidden ids must be
    // chosen differently.
    EXPECT_EQ(marks.back(), 'D');
    EXPECT_EQ(marks.find('?'), std::string::npos) << marks;
    push(kDelete, Json::array({oldestKept}));
    EXPECT_EQ(live().rowCount(), PanelLive::kMaxRows - 1);
    // Id 1 came with the first list and was pushed out by the flood, so the index must have
    // nothing left under it.
    push(kDelete, Json::array({1}));
    EXPECT_EQ(live().rowCount(), PanelLive::kMaxRows - 1) << "a discarded row is gone from the index too";
}

// The server's list is shown whole, however long; inserts then keep the table at that length.
TEST_F(PanelLiveTest, ALongListIsShownWholeAndInsertsKeepItsLength) {
    // Twenty more than the limit, which shows that the limit cuts inserts but not a list the
    // server has sent.
    const int n = PanelLive::kMaxRows + 20;
    openWithList(entries(n));
    ASSERT_EQ(live().rowCount(), n);
    // One row comes in and the oldest one goes, so the table runs from 2 to n + 1 and does not
    // fall back to kMaxRows.
    push(kInsert, text(entry(n + 1)));
    EXPECT_EQ(live().rowCount(), n);
    EXPECT_EQ(live().row(0)->Item.id, 2);
    EXPECT_EQ(live().row(n - 1)->Item.id, n + 1);
    EXPECT_EQ(live().shownCount(), n);
}

// ---- Backslashes of the list event ---------------------------------------------------------

struct ListTextCase {
    // text is the exact argument of the list event. home and content are what the row should show;
    // the guest team is B in each case, and content is "..." where the entry has none.
    const char* what;
    std::string text;
    const char* home;
    const char* content;
};

class PanelLiveListText : public PanelLiveTest, public ::testing::WithParamInterface<ListTextCase> {};

TEST_P(PanelLiveListText, ReadsTheTextWithoutCorruptingIt) {
    openPermitted();
    // Sent as written and not through text(), which would escape the string once more and change
    // the very backslashes under test.
    socket()->serverSends(kList, Json::array({GetParam().text}));
    // The rows are built as soon as the list arrives, so no delay is needed. One row also shows
    // that the text was read as a list and not dropped.
    ASSERT_EQ(live().rowCount(), 1);
    EXPECT_EQ(live().row(0)->lblTran->text(), QString::fromUtf8(GetParam().home) + QStringLiteral(" vs B"));
    EXPECT_EQ(live().row(0)->lblTiLe->text(), QString::fromUtf8(GetParam().content));
}

// Readable JSON is taken as it is, so "Bayern" keeps its letters. Escaped JSON, or a JSON string
// that holds JSON, is unwrapped first. Taking out each backslash is the last resort: it turns a
// lost \r\n into the letters rn, so on this way "xrny" is read as x, a line break and y.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelLiveListText,
    ::testing::Values(
        // The server's own JSON: escapes keep their meaning (removing every backslash would break
        // the quotes and turn \u00e0 into the letters u00e0).
        ListTextCase{"plain_json", R"([{"id":1,"home_team":"A","guest_team":"B","content":"x\r\ny","status":1}])", "A", "x\ny"},
        ListTextCase{"letters_rn_in_a_word", R"([{"id":1,"home_team":"A","guest_team":"B","content":"Bayern -1","status":1}])",
                     "A", "Bayern -1"},
        ListTextCase{"escaped_quote", R"([{"id":1,"home_team":"Club \"A\"","guest_team":"B","status":1}])", "Club \"A\"", "..."},
        ListTextCase{"unicode_escape", R"([{"id":1,"home_team":"H\u00e0 N\u1ed9i","guest_team":"B","status":1}])", "Hà Nội",
                     "..."},
        ListTextCase{"literal_backslash", R"([{"id":1,"home_team":"A\\B","guest_team":"B","status":1}])", "A\\B", "..."},
        // A text whose JSON was escaped once more: the extra escapes are undone.
        ListTextCase{"escaped_json", R"([{\"id\":1,\"home_team\":\"A\",\"guest_team\":\"B\",\"content\":\"x\\r\\ny\"}])", "A",
                     "x\ny"},
        ListTextCase{"json_string_of_json", R"("[{\"id\":1,\"home_team\":\"A\",\"guest_team\":\"B\"}]")", "A", "..."},
        // Broken escapes that only read with every backslash removed.
        ListTextCase{"stray_backslashes", R"([{\"id\":1,"home_team":"A","guest_team":"B","content":"xrny"}])", "A", "x\ny"}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Row display ------------------------------------------------------------------------

class LiveRowTest : public ::testing::Test {
protected:
    // Members are set up in the order of their declaration, whatever this list says: t comes first
    // because item uses its clock, and rowWidget comes before item because item works on that
    // widget. Moving the declarations would hand item something not yet built.
    LiveRowTest() : rowWidget(LiveItem::BuildRow(nullptr)), item(rowWidget.get(), t.time) {}
    TestApp t;
    std::unique_ptr<Widget> rowWidget;
    LiveItem item;
    Widget scroll{Widget::Kind::ScrollView, QStringLiteral("Scroll")};
    // Goes through the record decoder and does not fill the fields by hand, so the row gets an
    // entry in the form the JSON gives it.
    ItemLive e(int score = 0, const std::string& at = kPast) { return decodeRecord<ItemLive>(entry(1, 1, score, at)); }
};

TEST_F(LiveRowTest, ShowsTheMatchTheTimeAndLeagueAndThePick) {
    item.Init(e(), &scroll);
    EXPECT_EQ(item.lblTran->text(), QStringLiteral("Home 1 vs Guest 1"));
    // The time is the action time, 10:00, and not the start time of 09:30 that the entry also
    // carries. The day comes before the month.
    EXPECT_EQ(item.lblNgayGiai->text(), QStringLiteral("10:00 01/03 - League"));
    EXPECT_EQ(item.lblTiLe->text(), QStringLiteral("Tip 1"));
    EXPECT_EQ(item.lblChon->text(), QStringLiteral("Pick 1"));
    // A fresh row is never marked by itself; the panel gives the marker after it has looked at all
    // rows.
    EXPECT_FALSE(item.spriteMoiNhat->visible());
    EXPECT_TRUE(item.row()->visible());
    EXPECT_EQ(item.row()->dragTarget(), &scroll);
}

TEST_F(LiveRowTest, EmptyTextsShowDots) {
    ItemLive x = e();
    x.content.clear();
    x.team_prediction.clear();
    item.Init(x, &scroll);
    EXPECT_EQ(item.lblTiLe->text(), QStringLiteral("..."));
    EXPECT_EQ(item.lblChon->text(), QStringLiteral("..."));
}

TEST_F(LiveRowTest, NullFieldsKeepTheirDefaults) {
    const ItemLive x =
        decodeRecord<ItemLive>(Json::parse(R"({"ID":3,"Content":null,"team_prediction":null,"Status":1,"extra":1})"));
    EXPECT_EQ(x.id, 3);
    EXPECT_EQ(x.status, 1);
    item.Init(x, &scroll);
    EXPECT_EQ(item.lblTiLe->text(), QStringLiteral("..."));
    EXPECT_EQ(item.lblChon->text(), QStringLiteral("..."));
}

struct ContentCase {
    const char* content;
    const char* shown;
};

class LiveRowContent : public LiveRowTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(LiveRowContent, ShowsTheFeedsLineBreaksAndKeepsWordsWhole) {
    ItemLive x = e();
    x.content = GetParam().content;
    item.Init(x, &scroll);
    // A carriage return with a line feed becomes one line break. Letters stay as they are, even
    // the rn in "corner", and angle brackets are shown as text and not read as markup.
    EXPECT_EQ(item.lblTiLe->text(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Table, LiveRowContent,
                         ::testing::Values(ContentCase{"Home -1.5\nOver 2.5", "Home -1.5\nOver 2.5"},
                                           ContentCase{"Bayern", "Bayern"}, ContentCase{"corner", "corner"},
                                           ContentCase{"Home -1\r\nOver 2", "Home -1\nOver 2"},
                                           ContentCase{"RN stays", "RN stays"}, ContentCase{"", "..."},
                                           ContentCase{"<b>bold</b>", "<b>bold</b>"}),
                         md::test::numberedBy([](const ContentCase& c) { return c.content; }));

struct TimeCase {
    const char* what;
    const char* actionTime;
    QTimeZone device;
    const char* label;  // nullptr: unreadable, the label keeps its text
};

class LiveRowTime : public LiveRowTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(LiveRowTime, ShowsTheTimeInTheDevicesZone) {
    // Set before Init, which converts the time when it fills the label. A later change of zone
    // would not be seen until the row is filled again.
    t.time.setZone(GetParam().device);
    // A known text in the label tells "left alone" from "emptied": an unreadable time must leave
    // "before" in place.
    item.lblNgayGiai->setText(QStringLiteral("before"));
    item.Init(e(0, GetParam().actionTime), &scroll);
    EXPECT_EQ(item.lblNgayGiai->text(), GetParam().label ? QString::fromUtf8(GetParam().label) : QStringLiteral("before"));
}

// A time without a zone is read as UTC and then moved to the device's zone: 20:30 at UTC+7 is
// 03:30 on the next day, so the date changes too. With its own offset, 10:00+0530 is 04:30 UTC. A
// day that does not exist, an offset of 15 hours or words after the time make the whole text
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveRowTime,
    ::testing::Values(TimeCase{"utc_device", "2024-03-01 10:00:00", QTimeZone::utc(), "10:00 01/03 - League"},
                      TimeCase{"without_zone_is_utc", "2024-03-01 20:30:00", QTimeZone(7 * 3600), "03:30 02/03 - League"},
                      TimeCase{"iso_t_and_fraction", "2024-03-01T10:00:00.123", QTimeZone::utc(), "10:00 01/03 - League"},
                      TimeCase{"with_offset", "2024-03-01T10:00:00+07:00", QTimeZone::utc(), "03:00 01/03 - League"},
                      TimeCase{"with_z", "2024-03-01T10:00:00Z", QTimeZone(-3 * 3600), "07:00 01/03 - League"},
                      TimeCase{"compact_offset", "2024-03-01 10:00+0530", QTimeZone::utc(), "04:30 01/03 - League"},
                      TimeCase{"empty", "", QTimeZone::utc(), nullptr}, TimeCase{"words", "tomorrow", QTimeZone::utc(), nullptr},
                      TimeCase{"no_such_day", "2024-02-30 10:00:00", QTimeZone::utc(), nullptr},
                      TimeCase{"offset_too_large", "2024-03-01T10:00:00+15:00", QTimeZone::utc(), nullptr},
                      TimeCase{"trailing_words", "2024-03-01 10:00:00 later", QTimeZone::utc(), nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

struct IconCase {
    const char* what;
    const char* actionTime;
    int score;
    QTimeZone device;
    // The result icon and the in-play icon never show together in this table, and for an
    // unreadable time neither does.
    const char* result;  // the result icon's sprite; nullptr: hidden
    bool inPlay;         // the in-play icon shown
    bool turning;        // and its child rotating
};

class LiveRowIcon : public LiveRowTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(LiveRowIcon, ShowsTheStateOfTheMatch) {
    t.time.setZone(GetParam().device);
    // From a different state first, so every part of the icon state is set by the display.
    item.Init(e(GetParam().result ? 0 : 1, GetParam().result ? kFuture : kPast), &scroll);
    // The second Init is the one under test. It has to switch off what the first one left on,
    // because the panel fills existing rows again when an update comes.
    item.Init(e(GetParam().score, GetParam().actionTime), &scroll);
    EXPECT_EQ(item.SpriteKetQua->visible(), GetParam().result != nullptr);
    // The sprite is compared only when a result is expected, since a hidden icon may keep the name
    // from an earlier display.
    if (GetParam().result) EXPECT_EQ(item.SpriteKetQua->sprite(), QString::fromLatin1(GetParam().result));
    EXPECT_EQ(item.spriteDangDa->visible(), GetParam().inPlay);
    EXPECT_EQ(item.rotation()->enabled(), GetParam().turning);
}

// The time decides first and the score second. For a past time 1, 2 and 3 give win, lost and draw,
// and another score means in play with the child turning. A time equal to now is not past, so
// score 1 at 12:00 still counts as to come. An unreadable time hides all icons.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveRowIcon,
    ::testing::Values(IconCase{"win", kPast, 1, QTimeZone::utc(), "win", false, false},
                      IconCase{"lost", kPast, 2, QTimeZone::utc(), "Lost", false, false},
                      IconCase{"draw", kPast, 3, QTimeZone::utc(), "draw", false, false},
                      IconCase{"in_play", kPast, 0, QTimeZone::utc(), nullptr, true, true},
                      IconCase{"in_play_other_score", kPast, 7, QTimeZone::utc(), nullptr, true, true},
                      IconCase{"to_come", kFuture, 0, QTimeZone::utc(), nullptr, true, false},
                      IconCase{"to_come_even_with_a_score", kFuture, 1, QTimeZone::utc(), nullptr, true, false},
                      IconCase{"now_is_not_earlier", "2024-03-01 12:00:00", 1, QTimeZone::utc(), nullptr, true, false},
                      // A time with a zone is moved into the device's zone before the comparison:
                      // 11:30 UTC is earlier than noon.
                      IconCase{"zoned_past", "2024-03-01T18:30:00+07:00", 2, QTimeZone::utc(), "Lost", false, false},
                      IconCase{"zoned_future", "2024-03-01T19:30:00+07:00", 2, QTimeZone::utc(), nullptr, true, false},
                      // A time without a zone is compared as written with the device's wall clock
                      // (19:00 at UTC+7), though it is shown converted.
                      IconCase{"unzoned_against_local_clock", "2024-03-01 15:00:00", 3, QTimeZone(7 * 3600), "draw", false,
                               false},
                      IconCase{"unreadable_time", "soon", 1, QTimeZone::utc(), nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LiveRowTest, StatusOtherThanOneHidesTheRow) {
    // Only status 1 shows a row. The values around it, a negative one included, rule out a test
    // for "not zero" or "greater than zero".
    for (int status : {0, 2, -1}) {
        ItemLive x = e();
        x.status = status;
        item.Init(x, &scroll);
        EXPECT_FALSE(item.row()->visible()) << status;
        x.status = 1;
        // The same row is filled again with status 1, so a row that was hidden once must be able
        // to come back.
        item.Init(x, &scroll);
        EXPECT_TRUE(item.row()->visible()) << status;
    }
}

// ---- Driver operations -----------------------------------------------------------------

TEST_F(PanelLiveTest, DriverOperationsOpenFillAndReport) {
    t.logIn(42);
    auto& ops = t.app().operations();
    ASSERT_TRUE(ops.call(QStringLiteral("PanelLive.ClickLive"), Json::array()));
    ASSERT_NE(socket(), nullptr);
    // Hands the list over without a socket event, so neither a connection nor a permission is
    // needed. The entries may be structured here, which the list event itself does not accept.
    ASSERT_TRUE(ops.call(QStringLiteral("PanelLive.Init"), Json::array({entries(6)})));
    t.time.advance(live().DelayMs);
    const auto state = ops.call(QStringLiteral("PanelLive.State"), Json::array());
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["rows"], 6);
    EXPECT_EQ((*state)["shown"], 6);
    // Six shown rows are more than four, so the list stands at its end after the delayed step.
    EXPECT_EQ((*state)["scroll"], 1.0);
    EXPECT_EQ((*state)["connected"], true);
    ASSERT_TRUE(ops.call(QStringLiteral("PanelLive.Init"), Json::array({entries(2).dump()})));
    EXPECT_EQ(live().rowCount(), 2) << "a list text as the list event carries it";
    // The operation passes the error on to its caller, where a list event with the same text would
    // be dropped with a debug line. In both cases the rows from before stay.
    EXPECT_THROW(ops.call(QStringLiteral("PanelLive.Init"), Json::array({"{"})), std::exception);
    EXPECT_EQ(live().rowCount(), 2);
}

// Events that arrive together (one batch of the socket) are marked once, when the batch is done: the
// rows end exactly as they do when every event comes on its own turn.
TEST_F(PanelLiveTest, ABurstWithinOneTurnEndsAsTheSameEventsOneByOne) {
    // From rows 1 to 5, the burst adds 6, 7 and 8 and deletes 6 and 8 again. It hides 2 and shows
    // it again, hides 5 and brings 7 in hidden. What is left is 1, 2, 3, 4, 5 and 7. Several steps
    // move the marker, so a wrong order or a forgotten mark would show at the end.
    const std::vector<std::pair<std::string, Json>> burst{
        {kInsert, text(entry(6))},    {kUpdate, text(entry(2, 0))}, {kInsert, text(entry(7, 0))}, {kDelete, Json::array({6})},
        {kUpdate, text(entry(5, 0))}, {kInsert, text(entry(8))},    {kUpdate, text(entry(2, 1))}, {kDelete, Json::array({8})},
    };
    // Holds plain copies of what the rows show, because the second run replaces the rows of the
    // first.
    struct End {
        std::vector<int> ids;
        std::string looks;
        double scroll;
        int markers;
    };
    const auto run = [&](bool together) {
        // Opens the panel again for each run, so both start from the same five rows whatever the
        // run before has left.
        openWithList(entries(5));
        for (const auto& [event, args] : burst) {
            if (together) socket()->serverSends(event, args);
            else push(event, args);
        }
        // Ends the single turn of the burst that was sent together. For the run one by one there
        // is nothing left to do by now.
        t.time.advance(0);
        int markers = 0;
        for (int i = 0; i < live().rowCount(); ++i) markers += live().row(i)->spriteMoiNhat->visible() ? 1 : 0;
        return End{rowIds(), looks(), live().ScrollPosition(), markers};
    };
    const End oneByOne = run(false);
    const End together = run(true);
    EXPECT_EQ(together.ids, oneByOne.ids);
    EXPECT_EQ(together.looks, oneByOne.looks);
    EXPECT_EQ(together.scroll, oneByOne.scroll);
    // Counted apart from looks(), to say plainly that marking once at the end of a batch leaves
    // one marker and not one for each event.
    EXPECT_EQ(together.markers, 1);
    EXPECT_EQ(oneByOne.markers, 1);
    // The first two checks compare the runs with each other, and both could be wrong in the same
    // way. This one ties them to a result worked out by hand.
    EXPECT_EQ(oneByOne.looks, "CLCDhh") << "rows 1 to 4 shown, 4 the newest; 5 and 7 hidden";
}

}  // namespace
}  // namespace md

namespace md {
namespace {

// ---- The record line ---------------------------------------------------------------------------

class LiveRecordTest : public PanelLiveTest {
protected:
    // Gives an empty text when the label is hidden, so a leftover text in a hidden label does not
    // count as a line on view.
    QString line() { return live().lblRecord->visible() ? live().lblRecord->text() : QString(); }
};

TEST_F(LiveRecordTest, CountsTheShownSettledEntriesAndFollowsInsertsUpdatesAndDeletes) {
    // Settled: 1 won, 2 lost, 3 won, 4 draw; 5 hidden (won), 6 ahead (score set early), 7 in play.
    Json list = Json::array({entry(1, 1, 1), entry(2, 1, 2), entry(3, 1, 1), entry(4, 1, 3), entry(5, 0, 1),
                             entry(6, 1, 1, kFuture), entry(7, 1, 0)});
    // Seven entries and four counted: 1 and 3 won, 2 lost and 4 drawn. Entry 5 is left out because
    // it is hidden, 6 because its action time is still ahead, and 7 because it has no result yet.
    openWithList(list);
    EXPECT_EQ(line(), QStringLiteral("Last 4: 2 won · 1 lost · 1 draw"));

    push(kInsert, text(entry(8, 1, 2)));
    EXPECT_EQ(line(), QStringLiteral("Last 5: 2 won · 2 lost · 1 draw"));
    // The entry was not counted before, so this update adds one to the total as well as to the
    // draws.
    push(kUpdate, text(entry(7, 1, 3)));  // the match in play ends in a draw
    EXPECT_EQ(line(), QStringLiteral("Last 6: 2 won · 2 lost · 2 draw"));
    // A correction has to take the old result out before it adds the new one: the total stays at 6
    // while won falls to 1 and lost rises to 3.
    push(kUpdate, text(entry(1, 1, 2)));  // corrected from won to lost
    EXPECT_EQ(line(), QStringLiteral("Last 6: 1 won · 3 lost · 2 draw"));
    // Hiding an entry takes its result out of the count as a deletion would, so lost falls from 3
    // to 2.
    push(kUpdate, text(entry(2, 0, 2)));  // hidden
    EXPECT_EQ(line(), QStringLiteral("Last 5: 1 won · 2 lost · 2 draw"));
    push(kDelete, Json::array({3}));
    // The second deletion finds no row. If it still lowered a number, the won count, already at 0
    // after the first one, would be wrong.
    push(kDelete, Json::array({3}));  // twice: no change
    EXPECT_EQ(line(), QStringLiteral("Last 4: 0 won · 2 lost · 2 draw"));
    // Entry 5 is hidden with a win. Its deletion must not lower the won count, which it never
    // raised.
    push(kDelete, Json::array({5}));  // a hidden entry was never counted
    EXPECT_EQ(line(), QStringLiteral("Last 4: 0 won · 2 lost · 2 draw"));

    t.app().PanelSetting->TiengViet();
    // The insert after the change of language makes the line anew, now in Vietnamese. The counts
    // carry on from before: 4 entries and one more win make 5.
    push(kInsert, text(entry(9, 1, 1)));
    EXPECT_EQ(line(), QStringLiteral("5 gần nhất: 1 thắng · 2 thua · 2 hòa"));

    // The counts start again with each list. The one entry here has a past time but no result, so
    // nothing is settled and the line is hidden, not shown with zeros.
    sendList(Json::array({entry(10, 1, 0)}));  // a new list with nothing settled: no line
    EXPECT_EQ(line(), QString());
}

}  // namespace
}  // namespace md
