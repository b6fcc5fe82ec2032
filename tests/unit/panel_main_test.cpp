/*
 * Drives the app's tab bar through fake services and reads the result back from the widget tree,
 * the recorded requests, the analytics events and the log. A test builds its own BarFixture, sets
 * the log-in state, queues the answers and only then runs a bar operation, because the fake
 * network answers at once unless http.immediate is turned off. Turning it off freezes the moment
 * between sending and answering, which is how the state during a wait is checked. Markers (Vang)
 * and toggles (the Btn widgets) are checked apart, since they can disagree. Tables of cases cover
 * the two list fetches, the marker indexes and the tabs that need a log-in.
 */
#include "tips/panel_main.h"
#include "core/panel_popup.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "tip_rows.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::test;

namespace {

const QString kTodayPath1 = QStringLiteral("api/match/gettiptoday?ordering=1");
const QString kTodayPath2 = QStringLiteral("api/match/gettiptoday?ordering=2");
const QString kSuperPath = QStringLiteral("api/match/gettiphot?store=1&is_global=1");

class BarFixture {
public:
    // LogEvent passes events on only while this flag is 1. Without it the event lists compared
    // below would stay empty, and a check that no event was sent would prove nothing.
    BarFixture() { t.prefs.setInt(QStringLiteral("LoginFacebook"), 1); }
    PanelMain& bar() { return *t.app().PanelMain; }
    // Which markers are shown, as their indexes.
    std::vector<int> shownMarkers() {
        // Filled in ascending order, so tests compare with a plain literal: a marker left on by
        // mistake gives {0, 1} and fails against {1}.
        std::vector<int> out;
        for (size_t i = 0; i < bar().Vang.size(); ++i)
            if (bar().Vang[i]->visible()) out.push_back(int(i));
        return out;
    }
    // The name is a path below the root, with a slash for each child level, such as
    // "PanelToday/RefreshFailed". A path that finds no widget would be dereferenced here, so pass
    // existing names.
    bool shown(const char* panel) { return t.find(QString::fromLatin1(panel))->visible(); }
    // A failed fetch leaves the tab the user chose on view, in its own state: no list came, so its
    // empty state offers to try again; the screen left is gone.
    void expectOwnFailedState(const char* screen) {
        EXPECT_TRUE(shown(screen)) << "the tab marked is the screen on view";
        EXPECT_TRUE(shown("PanelMain"));
        EXPECT_FALSE(shown("PanelHome"));
        EXPECT_TRUE(t.find(QString::fromLatin1(screen) + QStringLiteral("/RefreshFailed"))->visible());
    }
    // Tests take a reference to this member, so the fixture has to stay in scope for as long as
    // they use that reference.
    TestApp t;
};

// ---------------------------------------------------------------------------------------------
// Every outcome of the two fetches, starting from the home screen of a logged-in user.

enum class Fetch { Today, Super };

// StatusNotice is an HTTP 200 whose body carries a failing status_code, Notice an HTTP or
// transport failure; both name their text by noticeKey. Unreadable is a 200 whose body does not
// parse or has the wrong shape, and Silent ends without a popup.
enum class Outcome { Shown, StatusNotice, Logout, Silent, Notice, Unreadable };

struct FetchCase {
    const char* name;
    int http;  // 0: transport failure
    RequestState state;
    std::string body;
    Outcome outcome;
    // Read just for StatusNotice and Notice, so it must be set there. The other outcomes leave it
    // null: Logout and Unreadable have their text keys fixed in the test.
    const char* noticeKey;
    const char* logLine;  // the debug-log line a transport failure writes
};

// The two fetches expect different shapes under data: an object of named groups here, a flat array
// for the super tips. The closing "]}}" ends the group's list, the data object and the answer.
const std::string kTodayOk = R"({"status_code":"00","data":{"A":[)" + todayTipJson(1, "League A") + "]}}";
const std::string kSuperOk = R"({"status_code":"00","data":[)" + superTipJson(1) + "]}";

// Builds the same 13 cases for either fetch and varies the body only where its shape matters.
// DataOfTheWrongShape hands each fetch the container the other one expects: an array for Today, an
// object for Super.
std::vector<FetchCase> fetchCases(Fetch f) {
    return {
        {"Success", 200, RequestState::Finished, f == Fetch::Today ? kTodayOk : kSuperOk, Outcome::Shown, nullptr, nullptr},
        {"Code07", 200, RequestState::Finished, R"({"status_code":"07","data":null})", Outcome::StatusNotice, "ValidateError",
         nullptr},
        {"Code10IsNoSuccessHere", 200, RequestState::Finished, R"({"status_code":"10","data":null})", Outcome::StatusNotice,
         "ServerFull", nullptr},
        {"Http401", 401, RequestState::Finished, "", Outcome::Logout, nullptr, nullptr},
        {"Http500", 500, RequestState::Finished, "", Outcome::Notice, "ServerFull", nullptr},
        {"Http304", 304, RequestState::Finished, "", Outcome::Silent, nullptr, nullptr},
        {"TransportError", 0, RequestState::Error, "", Outcome::Notice, "Disconnect",
         "Negotiation Request Finished with Error! network down\nNo Exception"},
        {"Aborted", 0, RequestState::Aborted, "", Outcome::Notice, "Disconnect", "Negotiation Request Aborted!"},
        {"ConnectionTimedOut", 0, RequestState::ConnectionTimedOut, "", Outcome::Notice, "Disconnect",
         "Negotiation Request - Connection Timed Out!"},
        {"TimedOut", 0, RequestState::TimedOut, "", Outcome::Notice, "Disconnect",
         "Negotiation Request - Processing the request Timed Out!"},
        {"NotJson", 200, RequestState::Finished, "Service Unavailable", Outcome::Unreadable, nullptr, nullptr},
        {"DataOfTheWrongShape", 200, RequestState::Finished,
         f == Fetch::Today ? R"({"status_code":"00","data":[]})" : R"({"status_code":"00","data":{"id":1}})", Outcome::Unreadable,
         nullptr, nullptr},
        {"TipOfTheWrongShape", 200, RequestState::Finished,
         f == Fetch::Today ? R"({"status_code":"00","data":{"A":[{"id":"not a number"}]}})"
                           : R"({"status_code":"00","data":[{"price":"lots"}]})",
         Outcome::Unreadable, nullptr, nullptr},
    };
}

using FetchParam = std::tuple<Fetch, FetchCase>;

// Carries the parameter only. The app lives in a BarFixture made inside the test body.
class BarFetch : public ::testing::TestWithParam<FetchParam> {};

// Queues one answer, runs the matching bar operation and compares the end state with the outcome
// named in the case. Because answers arrive at once, the whole fetch is over when the click
// returns.
TEST_P(BarFetch, EndsAsTheAnswerSays) {
    const auto& [fetch, c] = GetParam();
    BarFixture f;
    TestApp& t = f.t;
    t.logIn();
    // Puts the home screen on view first, so that PanelHome being hidden at the end shows that the
    // bar really left it.
    t.app().Login();
    const QString path = fetch == Fetch::Today ? kTodayPath1 : kSuperPath;
    // An http value of 0 marks a request that never got an answer, so it ends through the request
    // state instead of a status and a body.
    if (c.http == 0) t.http.fail(path, c.state, QStringLiteral("network down"));
    else t.http.answer(path, c.http, c.body);

    if (fetch == Fetch::Today) f.bar().OnTodayClick();
    else f.bar().OnSuperTipClick();

    // A failure must not trigger a second request by itself: an automatic retry would make this
    // count 2.
    ASSERT_EQ(t.http.count(path), 1);
    EXPECT_FALSE(t.loading());
    const char* screen = fetch == Fetch::Today ? "PanelToday" : "PanelSuperTip";
    // Index into Vang: marker 1 belongs to the Today tab and marker 2 to the super tips.
    const int tab = fetch == Fetch::Today ? 1 : 2;
    // Whatever the answer, the highlight and the tab toggle already show the new tab.
    if (c.outcome != Outcome::Logout) {
        EXPECT_EQ(f.shownMarkers(), std::vector<int>{tab});
        EXPECT_TRUE((fetch == Fetch::Today ? f.bar().BtnToday : f.bar().BtnTips)->isOn());
        EXPECT_FALSE(f.bar().BtnHome->isOn());
    }
    switch (c.outcome) {
    case Outcome::Shown:
        EXPECT_TRUE(f.shown(screen));
        EXPECT_TRUE(f.shown("PanelMain"));
        EXPECT_FALSE(f.shown("PanelHome"));
        EXPECT_FALSE(t.popupShown());
        break;
    case Outcome::StatusNotice:
    case Outcome::Notice:
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T(c.noticeKey));
        f.expectOwnFailedState(screen);
        break;
    case Outcome::Logout:
        EXPECT_FALSE(t.app().IsLogin);
        // The default of -1 tells a flag that was never written from a stored 0, so this passes
        // only if the log-out saved the 0.
        EXPECT_EQ(t.prefs.getInt(QStringLiteral("IsLogin"), -1), 0);
        EXPECT_TRUE(f.shown("PanelLogin"));
        // This notice belongs to the 401 answer: ForcedLogout called by itself shows no popup.
        EXPECT_EQ(t.popupText(), t.T("SessionExpired"));
        break;
    case Outcome::Silent:
        EXPECT_FALSE(t.popupShown());
        f.expectOwnFailedState(screen);
        break;
    case Outcome::Unreadable:
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T("Unreadable"));
        f.expectOwnFailedState(screen);
        break;
    }
    // The popup text is the same for each unreadable body, so the debug log has to hold something
    // to tell them apart.
    if (c.outcome == Outcome::Unreadable) EXPECT_FALSE(t.log.debugLines.isEmpty());
    // The line must match one whole log entry, line break included. For TransportError that entry
    // contains "network down", the text given to fail() above; the other three transport cases
    // pass the same text but expect fixed lines without it.
    if (c.logLine)
        EXPECT_TRUE(t.log.debugLines.contains(QString::fromUtf8(c.logLine))) << t.log.debugLines.join('|').toStdString();
    else EXPECT_FALSE(t.log.anyContains(QStringLiteral("Negotiation Request Finished with Error!")));
}

// Pairs both fetches with each of their cases: 2 times 13 gives 26 tests.
std::vector<FetchParam> allFetchCases() {
    std::vector<FetchParam> out;
    for (Fetch f : {Fetch::Today, Fetch::Super})
        for (const FetchCase& c : fetchCases(f)) out.emplace_back(f, c);
    return out;
}

// Both fetches use the same case names, and gtest needs unique ones within a suite, so the prefix
// keeps Today_Http401 and Super_Http401 apart.
INSTANTIATE_TEST_SUITE_P(Answers, BarFetch, ::testing::ValuesIn(allFetchCases()), [](const auto& info) {
    return std::string(std::get<0>(info.param) == Fetch::Today ? "Today_" : "Super_") + std::get<1>(info.param).name;
});

// ---------------------------------------------------------------------------------------------

struct OrderingCase {
    // 1 is asked for by OnTodayClick and 2 by OnTodayClick2. The same number ends the query and is
    // kept in PanelToday->Id.
    int ordering;
    const char* path;
    const char* event;
};

// Used by the TEST_P cases only. The plain TESTs of the same name derive from ::testing::Test, and
// the cases here run as Orderings/BarToday, so the two kinds do not clash in gtest.
class BarToday : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(BarToday, SetsTheOrderingBeforeSendingAndMovesTheHighlightAfter) {
    const auto& c = GetParam();
    BarFixture f;
    TestApp& t = f.t;
    // Keeps the answer back, so everything checked below is the state while the request is still
    // pending.
    t.http.immediate = false;
    // Starts from the other ordering, for example 2 before a click that asks for 1. If the click
    // did not write Id, the check below would still find the old value.
    t.app().PanelToday->Id = c.ordering == 1 ? 2 : 1;
    if (c.ordering == 1) f.bar().OnTodayClick();
    else f.bar().OnTodayClick2();

    // An ASSERT, because the checks that follow index sent[0] and would read past the end of an
    // empty list.
    ASSERT_EQ(t.http.sent.size(), 1u);
    EXPECT_EQ(t.http.sent[0].request.url, t.http.base + QString::fromLatin1(c.path));
    EXPECT_EQ(t.http.sent[0].request.method, HttpMethod::Get);
    EXPECT_TRUE(t.http.sent[0].request.fields.empty());
    // Already the new ordering although no answer has come, so Id tells what was asked for, not
    // what is on view.
    EXPECT_EQ(t.app().PanelToday->Id, c.ordering);
    EXPECT_TRUE(f.bar().BtnToday->isOn());
    EXPECT_TRUE(t.loading());
    EXPECT_EQ(t.social.events, QStringList{QString::fromLatin1(c.event)});
    EXPECT_EQ(f.shownMarkers(), std::vector<int>{1});
    // Logged out: no token, and the language header as always.
    EXPECT_FALSE(t.http.sent[0].hasHeader(QStringLiteral("Authorization")));
    EXPECT_EQ(t.http.sent[0].header(QStringLiteral("X-localization")), QStringLiteral("en"));
}

// Here the answer does arrive, and exactly one of the two ordering toggles must be on:
// GiaiDauToggle for 1, ThoiGianToggle for 2.
TEST_P(BarToday, TheOrderingTogglesShowTheOrderingFetched) {
    const auto& c = GetParam();
    BarFixture f;
    TestApp& t = f.t;
    t.http.answer(QString::fromLatin1(c.path), 200, kTodayOk);
    if (c.ordering == 1) f.bar().OnTodayClick();
    else f.bar().OnTodayClick2();
    ASSERT_TRUE(f.shown("PanelToday"));
    EXPECT_EQ(t.find(QStringLiteral("PanelToday/GiaiDauToggle"))->isOn(), c.ordering == 1);
    EXPECT_EQ(t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->isOn(), c.ordering == 2);
}

INSTANTIATE_TEST_SUITE_P(Orderings, BarToday,
                         ::testing::Values(OrderingCase{1, "api/match/gettiptoday?ordering=1", "TodayClick_League"},
                                           OrderingCase{2, "api/match/gettiptoday?ordering=2", "TodayClick_Time"}),
                         [](const auto& info) { return "Ordering" + std::to_string(info.param.ordering); });

// Works through taps instead of method calls, so it also proves that the three widgets are wired
// to the fetches.
TEST(BarToday, ScreenTogglesAndBarTabRunTheFetch) {
    BarFixture f;
    TestApp& t = f.t;
    t.http.answer(kTodayPath1, 200, kTodayOk);
    t.http.answer(kTodayPath2, 200, kTodayOk);
    t.find(QStringLiteral("PanelMain/BtnToday"))->tap();
    EXPECT_EQ(t.http.count(kTodayPath1), 1);
    t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->tap();
    EXPECT_EQ(t.http.count(kTodayPath2), 1);
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->isOn());
    t.find(QStringLiteral("PanelToday/GiaiDauToggle"))->tap();
    // Going back to the first ordering asks the server again, hence 2: the list fetched earlier is
    // not reused.
    EXPECT_EQ(t.http.count(kTodayPath1), 2);
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday/GiaiDauToggle"))->isOn());
    EXPECT_FALSE(t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->isOn());
}

// Id is written before the request goes out, while the toggles follow a good answer. After a 500
// on the second ordering, Id is therefore 2 with the toggle of ordering 1 still on, and code must
// not take one for the other.
TEST(BarToday, FailedFetchKeepsTheNewOrderingButTheOldToggles) {
    BarFixture f;
    TestApp& t = f.t;
    t.http.answer(kTodayPath1, 200, kTodayOk);
    t.http.answer(kTodayPath2, 500, "");
    f.bar().OnTodayClick();
    f.bar().OnTodayClick2();
    EXPECT_EQ(t.app().PanelToday->Id, 2);
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday/GiaiDauToggle"))->isOn());
}

// Null data counts as a readable answer without groups, unlike the empty array in
// DataOfTheWrongShape, which Today reports as unreadable.
TEST(BarToday, NullDataShowsAnEmptyScreen) {
    BarFixture f;
    TestApp& t = f.t;
    // ok() is given just the data part, while the bodies passed to answer() carry the status_code
    // envelope themselves.
    t.http.ok(kTodayPath1, "null");
    f.bar().OnTodayClick();
    EXPECT_TRUE(f.shown("PanelToday"));
    EXPECT_EQ(t.find(QStringLiteral("PanelToday/tableToday"))->childCount(), 0);
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday/GiaiDauToggle"))->isOn());
}

TEST(BarToday, SecondFetchReplacesTheGroups) {
    BarFixture f;
    TestApp& t = f.t;
    t.http.ok(kTodayPath1, R"({"A":[)" + todayTipJson(1, "A") + "],\"B\":[" + todayTipJson(2, "B") + "]}");
    t.http.ok(kTodayPath2, R"({"C":[)" + todayTipJson(3, "C") + "]}");
    f.bar().OnTodayClick();
    // One child per group, not added to what an earlier fetch left. If the table were not cleared,
    // the second fetch would give 3 instead of 1.
    ASSERT_EQ(t.find(QStringLiteral("PanelToday/tableToday"))->childCount(), 2);
    f.bar().OnTodayClick2();
    ASSERT_EQ(t.find(QStringLiteral("PanelToday/tableToday"))->childCount(), 1);
    EXPECT_EQ(t.find(QStringLiteral("PanelToday/tableToday/0/lbltengiai"))->text(), QStringLiteral("C"));
}

// ---------------------------------------------------------------------------------------------

TEST(BarSuperTip, LoggedOutMovesTheHighlightAndAsksForALogIn) {
    BarFixture f;
    TestApp& t = f.t;
    // Turned on by hand so the test can see that the refused click leaves it on.
    f.bar().BtnHome->setOn(true);
    f.bar().OnSuperTipClick();
    EXPECT_TRUE(t.http.sent.empty());
    // The marker moves to 2 even though the log-in is missing, while the toggles below stay on
    // home. A change to the log-in check has to keep these two apart.
    EXPECT_EQ(f.shownMarkers(), std::vector<int>{2});
    EXPECT_FALSE(f.bar().BtnTips->isOn());
    EXPECT_TRUE(f.bar().BtnHome->isOn());
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_EQ(t.find(QStringLiteral("PanelThongBaoLogin/lblBtnmain"))->text(), t.T("LoginHome"));
    // Means something only because the fixture turned events on: a refused click logs none.
    EXPECT_TRUE(t.social.events.isEmpty());
}

TEST(BarSuperTip, LoggedInSendsTheStoreQueryWithTheToken) {
    BarFixture f;
    TestApp& t = f.t;
    t.logIn();
    // Holds the answer, so that the overlay is still up when loading() is read below.
    t.http.immediate = false;
    f.bar().OnSuperTipClick();
    ASSERT_EQ(t.http.sent.size(), 1u);
    // Written out in full instead of built from t.http.base, so a wrong base or joining of the two
    // parts shows up here as well.
    EXPECT_EQ(t.http.sent[0].request.url, QStringLiteral("https://api.test/api/match/gettiphot?store=1&is_global=1"));
    EXPECT_EQ(t.http.sent[0].header(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-42"));
    EXPECT_TRUE(f.bar().BtnTips->isOn());
    EXPECT_TRUE(t.loading());
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("SuperTipClick")});
}

// One answer to the super tip fetch and the state the screen has to end in.
struct SuperDataCase {
    const char* name;
    std::string body;
    int rows;
    // True when the notice label replaces the list. The test expects lblnoidung and goMain to be
    // the exact opposite, so one flag describes all three widgets.
    bool emptyNotice;
    const char* noticeText;  // nullptr: the screen's own caption (empty label text)
};

class BarSuperTipData : public ::testing::TestWithParam<SuperDataCase> {};

// Data that is null, missing or an empty text leads to the empty state. An empty array does not:
// it is a valid list with 0 rows, so the list parts stay on view and the notice stays hidden.
TEST_P(BarSuperTipData, ShowsTheListOrTheEmptyState) {
    const auto& c = GetParam();
    BarFixture f;
    TestApp& t = f.t;
    t.logIn();
    t.http.answer(kSuperPath, 200, c.body);
    f.bar().OnSuperTipClick();
    ASSERT_TRUE(f.shown("PanelSuperTip"));
    EXPECT_EQ(t.app().PanelSuperTip->rowCount(), c.rows);
    EXPECT_EQ(t.find(QStringLiteral("PanelSuperTip/lblThongBaoEmpty"))->visible(), c.emptyNotice);
    EXPECT_EQ(t.find(QStringLiteral("PanelSuperTip/lblnoidung"))->visible(), !c.emptyNotice);
    EXPECT_EQ(t.find(QStringLiteral("PanelSuperTip/goMain"))->visible(), !c.emptyNotice);
    // The text is checked even when the notice around it is hidden. ListWithMessage shows two rows
    // and still puts "Fresh picks" in this label.
    EXPECT_EQ(t.find(QStringLiteral("PanelSuperTip/lblThongBaoEmpty/lblText"))->text(),
              c.noticeText ? QString::fromUtf8(c.noticeText) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BarSuperTipData,
    ::testing::Values(SuperDataCase{"NullWithMessage", R"({"status_code":"00","data":null,"message":"No super tips today"})", 0,
                                    true, "No super tips today"},
                      SuperDataCase{"NullWithEmptyMessage", R"({"status_code":"00","data":null,"message":""})", 0, true, nullptr},
                      SuperDataCase{"NullWithNullMessage", R"({"status_code":"00","data":null,"message":null})", 0, true,
                                    nullptr},
                      SuperDataCase{"MissingData", R"({"status_code":"00"})", 0, true, nullptr},
                      SuperDataCase{"EmptyText", R"({"status_code":"00","data":""})", 0, true, nullptr},
                      SuperDataCase{"EmptyList", R"({"status_code":"00","data":[]})", 0, false, nullptr},
                      SuperDataCase{"ListWithMessage",
                                    R"({"status_code":"00","data":[)" + superTipJson(1) + "," + superTipJson(2) +
                                        R"(],"message":"Fresh picks"})",
                                    2, false, "Fresh picks"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading has to finish before the shown rows are replaced. If the list were cleared first, the
// broken second answer would leave 0 rows instead of 1.
TEST(BarSuperTip, UnreadableAnswerLeavesTheShownListAlone) {
    BarFixture f;
    TestApp& t = f.t;
    t.logIn();
    t.http.answer(kSuperPath, 200, R"({"status_code":"00","data":[)" + superTipJson(1) + "]}");
    // Answers queued for one path are used in order: the first click gets the good list and the
    // second click this one.
    t.http.answer(kSuperPath, 200, R"({"status_code":"00","data":{"broken":true}})");
    f.bar().OnSuperTipClick();
    ASSERT_EQ(t.app().PanelSuperTip->rowCount(), 1);
    f.bar().OnSuperTipClick();
    EXPECT_TRUE(f.shown("PanelSuperTip"));
    EXPECT_EQ(t.app().PanelSuperTip->rowCount(), 1);
    EXPECT_FALSE(t.loading());
}

// ---------------------------------------------------------------------------------------------

class BarMarkers : public ::testing::TestWithParam<int> {};

// Sets one id and compares every marker with it, so both a missing marker and an extra one fail.
// An id outside 0 to 5 equals no index, and then all six must be hidden.
TEST_P(BarMarkers, ExactlyTheMarkerOfTheIdIsShown) {
    BarFixture f;
    const int id = GetParam();
    f.bar().ConfgBotom(id);
    ASSERT_EQ(f.bar().Vang.size(), 6u);
    for (size_t i = 0; i < f.bar().Vang.size(); ++i) EXPECT_EQ(f.bar().Vang[i]->visible(), int(i) == id) << "marker " << i;
}

// Covers each valid index plus values just outside and far outside the range. The minus in "-1" is
// not allowed in a gtest parameter name, which is why the names go through namedBy.
INSTANTIATE_TEST_SUITE_P(Ids, BarMarkers, ::testing::Values(-1, 0, 1, 2, 3, 4, 5, 6, 99),
                         md::test::namedBy([](int id) { return std::to_string(id); }));

// No bar operation runs before the check, so marker 0 has to come from building the app.
TEST(BarMarkers, TheBarStartsWithTheHomeMarkerAlone) {
    BarFixture f;
    EXPECT_EQ(f.shownMarkers(), std::vector<int>{0});
}

// ---------------------------------------------------------------------------------------------

struct TabCase {
    const char* name;
    // Name of a child of PanelMain; the test taps it instead of calling the method behind it.
    const char* button;
    const char* event;
    const char* screen;
    int marker;
    // Live moves its marker before the log-in is asked for, while Chat leaves the bar as it was.
    bool markerMovesWhenLoggedOut;
};

class BarTab : public ::testing::TestWithParam<std::tuple<TabCase, bool>> {};

// Runs each tab with and without a user. In both cases the tap must log its event, but only a
// logged-in user gets the screen; a guest gets the log-in notice instead.
TEST_P(BarTab, OpensItsScreenOrAsksForALogIn) {
    const auto& [c, loggedIn] = GetParam();
    BarFixture f;
    TestApp& t = f.t;
    if (loggedIn) t.logIn();
    // A known start: when a refused tap must leave the marker alone, 0 is the value it has to
    // keep.
    f.bar().ConfgBotom(0);
    t.find(QStringLiteral("PanelMain/") + QString::fromLatin1(c.button))->tap();
    // Expected for guests too, so these tabs log their event even when the log-in is refused,
    // unlike the super tip tab.
    EXPECT_EQ(t.social.events, QStringList{QString::fromLatin1(c.event)});
    // The tab sends nothing itself; the chat room, once shown, fetches its warning text.
    for (const auto& sent : t.http.sent) EXPECT_EQ(t.http.pathOf(sent.request.url), QStringLiteral("api/app/gettextwarning"));
    if (loggedIn) {
        EXPECT_TRUE(f.shown(c.screen));
        EXPECT_TRUE(f.shown("PanelMain"));
        EXPECT_FALSE(t.loginNoticeShown());
        EXPECT_EQ(f.shownMarkers(), std::vector<int>{c.marker});
    } else {
        EXPECT_FALSE(f.shown(c.screen));
        EXPECT_TRUE(t.loginNoticeShown());
        EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
        EXPECT_EQ(f.shownMarkers(), std::vector<int>{c.markerMovesWhenLoggedOut ? c.marker : 0});
    }
}

// Combine crosses the two tabs with false and true, giving four tests such as Chat_LoggedOut.
INSTANTIATE_TEST_SUITE_P(Tabs, BarTab,
                         ::testing::Combine(::testing::Values(TabCase{"Live", "BtnLive", "OpenLive", "PanelLive", 5, true},
                                                              TabCase{"Chat", "BtnChat", "OpenChat", "PanelChat", 3, false}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_LoggedIn" : "_LoggedOut");
                         });

// Calls the operations through the registry with their names as text. Checking the requests,
// screens and markers afterwards proves that a name leads to the right method, not merely that it
// is known.
TEST(BarTab, EveryPublicOperationCanBeRunByName) {
    BarFixture f;
    TestApp& t = f.t;
    t.logIn();
    // The empty data still needs the container its fetch expects: an object for the two Today
    // orderings, an array for the super tips.
    t.http.ok(kTodayPath1, "{}");
    t.http.ok(kTodayPath2, "{}");
    t.http.ok(kSuperPath, "[]");
    auto& ops = t.app().operations();
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.OnTodayClick"), Json::array()));
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.OnTodayClick2"), Json::array()));
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.OnSuperTipClick"), Json::array()));
    EXPECT_EQ(t.http.count(kTodayPath1), 1);
    EXPECT_EQ(t.http.count(kTodayPath2), 1);
    EXPECT_EQ(t.http.count(kSuperPath), 1);
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.ClickLive"), Json::array()));
    EXPECT_TRUE(f.shown("PanelLive"));
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.OnClickChat"), Json::array()));
    EXPECT_TRUE(f.shown("PanelChat"));
    // Arguments travel as a JSON array in parameter order, so the single id 4 is wrapped in one.
    ASSERT_TRUE(ops.call(QStringLiteral("PanelMain.ConfgBotom"), Json::array({4})));
    EXPECT_EQ(f.shownMarkers(), std::vector<int>{4});
    EXPECT_TRUE(ops.call(QStringLiteral("PanelLive.ClickLive"), Json::array()));
    EXPECT_TRUE(ops.call(QStringLiteral("PanelSuperTip.Reset"), Json::array()));
}

}  // namespace

// The header chip shows the held balance while a user is logged in, and follows every refresh.
TEST(BarBalance, FollowsTheLogInAndEveryBalanceRefresh) {
    BarFixture f;
    TestApp& t = f.t;
    // Both pointers are kept through log-in, refreshes and log-out, so the chip is expected to be
    // updated in place and not built anew.
    Widget* chip = t.find(QStringLiteral("PanelMain/CoinChip"));
    Widget* coins = t.find(QStringLiteral("PanelMain/CoinChip/lblCoin"));
    t.http.ok(QStringLiteral("api/match/tiplimit"), "[]");
    t.app().PanelLogin->GetTipHome();
    EXPECT_FALSE(chip->visible()) << "a guest has no balance";

    // A balance of 0 is still a balance: the chip must appear and read "0", not be treated as if
    // no user were there.
    t.logIn(42, "tok-42", 0, /*coin=*/0);
    t.app().PanelLogin->GetTipHome();
    EXPECT_TRUE(chip->visible());
    EXPECT_EQ(coins->text(), QStringLiteral("0"));

    // Seven digits make the grouping visible: 1234567 has to read "1,234,567".
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":1234567})");
    t.app().CapNhapTien();
    EXPECT_EQ(coins->text(), QStringLiteral("1,234,567"));
    EXPECT_FALSE(t.find(QStringLiteral("Toast"))->visible()) << "only a payment announces the balance";

    // A token refresh also carries the balance. A negative one keeps its sign, and -500 is too
    // short for a separator.
    t.http.ok(QStringLiteral("api/user/refreshtoken"), R"({"id":42,"coin":-500,"token":"tok-43"})");
    t.app().RefreshToken();
    EXPECT_EQ(coins->text(), QStringLiteral("-500"));

    t.app().ForcedLogout(Logout::StoreZero);
    EXPECT_FALSE(chip->activeInHierarchy());
    // Right after the log-out the chip could be hidden just because the bar around it is. Bringing
    // the bar back rules that out, so the last check proves the chip itself was turned off.
    t.app().PanelLogin->GetTipHome();
    EXPECT_TRUE(t.find(QStringLiteral("PanelMain"))->visible());
    EXPECT_FALSE(chip->activeInHierarchy()) << "the bar is back, the balance is not";
}
