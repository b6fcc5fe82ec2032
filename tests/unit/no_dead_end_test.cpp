// After every failed home refresh the user is on a main screen with something to do: the home
// screen with its last rows, or its empty state with a way to try again. And the check the driver
// reports: no base screen and nothing to act on.
#include "fakes/fake_platform.h"
#include "tips/panel_today.h"

#include <gtest/gtest.h>

namespace md {
namespace {

const QString kHome = QStringLiteral("api/match/tiplimit");
// The account fields stand at the top level here, without the status_code and data wrapper; the
// log-in below still has to accept this body.
const std::string kAccount = R"({"id":42,"username":"demo","token":"tok-42","coin":10})";

// Each test gets its own TestApp, so scripted answers and request counts never carry over from one
// test to the next.
struct NoDeadEnd : ::testing::Test {
    TestApp t;
    NoDeadEnd() { t.http.ok("api/app/getversion", R"({"version":""})"); }
    Widget* emptyState() { return t.find("PanelHome/RefreshFailed"); }
    // Both halves are needed: the screen's name alone would not show that the bar, the way to the
    // other screens, is visible too.
    bool onHome() { return t.app().VisibleScreen() == QStringLiteral("PanelHome") && t.find("PanelMain")->visible(); }
};

TEST_F(NoDeadEnd, NoServerAtStartLeavesTheEmptyHomeScreenAndTryAgainRecovers) {
    // Answers scripted for one path are used up in order: the request made by start() gets the
    // refused connection, and the one made by the tap gets the one-row list.
    t.http.fail(kHome, RequestState::Error, "Connection refused");
    t.http.ok(kHome, "[" + tipJson(1, 0, 0) + "]");
    t.start();
    EXPECT_TRUE(onHome());
    EXPECT_TRUE(emptyState()->visible());
    EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.app().PanelMain->BtnHome->isOn());

    t.find("PanelHome/RefreshFailed/BtnTryAgain")->tap();
    // Two requests in all, one at start and one from the tap; a button that only hid the empty
    // state would leave the count at 1.
    EXPECT_EQ(t.http.count(kHome), 2);
    EXPECT_TRUE(onHome());
    EXPECT_FALSE(emptyState()->visible());
    EXPECT_EQ(t.app().PanelHome->rowCount(), 1);
}

TEST_F(NoDeadEnd, AFailedRefreshKeepsTheLastRowsWithoutTheEmptyState) {
    t.http.ok(kHome, "[" + tipJson(1, 0, 0) + "," + tipJson(2, 1, 500) + "]");
    // start() takes the two-row answer above, so this 500 is left for the refresh that
    // HomePanelClick makes.
    t.http.answer(kHome, 500, "");
    t.start();
    ASSERT_EQ(t.app().PanelHome->rowCount(), 2);
    t.app().HomePanelClick();  // hides everything first, then the refresh fails
    EXPECT_TRUE(onHome());
    EXPECT_EQ(t.app().PanelHome->rowCount(), 2) << "the rows it last had";
    EXPECT_FALSE(emptyState()->visible());
    EXPECT_EQ(t.popupText(), t.T("ServerFull"));
}

TEST_F(NoDeadEnd, AnAcceptedLogInWhoseRefreshFailsEndsOnHomeNotOnTheLogInForm) {
    t.http.ok("api/user/postlogin", kAccount);
    // The status is 200 but the body is no JSON, so the notice expected is Unreadable and not the
    // ServerFull that a 500 gives.
    t.http.answer(kHome, 200, "<html>bad gateway</html>");
    t.app().ClickLoginTogg();
    t.app().PanelLogin->LoginTenDangNhap->setText("demo");
    t.app().PanelLogin->ClickDangNhap();
    // The log-in stands although the refresh after it failed; the failure may cost the rows, not
    // the session.
    EXPECT_TRUE(t.app().IsLogin);
    EXPECT_FALSE(t.find("PanelLogin")->visible());
    EXPECT_TRUE(onHome());
    EXPECT_TRUE(emptyState()->visible());
    EXPECT_FALSE(t.app().PanelMain->BtnLogin->visible()) << "logged in: no log-in button on the bar";
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
}

TEST_F(NoDeadEnd, TheBackKeyFromAnotherScreenEndsOnHomeWhenTheRefreshFails) {
    t.http.ok(kHome, "[]");
    // 204 is a success status with an empty body: there is no list to read, so it counts as a
    // failed refresh, told as Unreadable.
    t.http.answer(kHome, 204, "");
    t.start();
    t.app().ToDay();
    t.app().OnBackKey();
    EXPECT_TRUE(onHome());
    EXPECT_FALSE(t.find("PanelToday")->visible());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
}

TEST_F(NoDeadEnd, ARefusedTokenLeadsToTheLogInScreenAndSaysTheSessionExpired) {
    // Logged in first, so that the IsLogin check below proves the 401 ended a session.
    t.logIn();
    t.http.answer(kHome, 401, R"({"message":"Unauthenticated."})");
    t.app().HomePanelClick();
    EXPECT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelLogin"));
    EXPECT_FALSE(t.app().IsLogin);
    EXPECT_EQ(t.popupText(), t.T("SessionExpired"));
    EXPECT_FALSE(t.app().DeadEnd());
}

// The check itself, on the states that matter.
struct DeadEndCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    std::function<void(TestApp&)> arrange;  // from everything hidden
    bool deadEnd;
    // What VisibleScreen() must return; empty where no base screen counts as being on view.
    const char* screen;
};

class DeadEndCheck : public ::testing::TestWithParam<DeadEndCase> {};

TEST_P(DeadEndCheck, NamesTheScreenAndFindsNothingToActOn) {
    TestApp t;
    // Gives every case the same starting point, so that only what arrange shows can decide the
    // verdict.
    t.app().HideAllPanel();
    GetParam().arrange(t);
    EXPECT_EQ(t.app().DeadEnd(), GetParam().deadEnd);
    EXPECT_EQ(t.app().VisibleScreen(), QString::fromLatin1(GetParam().screen));
}

// The verdict and the name are separate results. Home without the bar yields no name and a dead
// end, a notice alone yields no name but can be acted on, and a blank live screen keeps its name
// yet is a dead end.
INSTANTIATE_TEST_SUITE_P(
    States, DeadEndCheck,
    ::testing::Values(DeadEndCase{"nothing", [](TestApp&) {}, true, ""},
                      DeadEndCase{"only_the_overlay", [](TestApp& t) { t.app().PanelLoading->show(); }, true, ""},
                      DeadEndCase{"home_without_the_bar", [](TestApp& t) { t.find("PanelHome")->show(); }, true, ""},
                      DeadEndCase{"the_bar_alone", [](TestApp& t) { t.find("PanelMain")->show(); }, true, ""},
                      DeadEndCase{"home", [](TestApp& t) { t.app().Login(); }, false, "PanelHome"},
                      DeadEndCase{"live", [](TestApp& t) { t.app().ShowPanelLive(); }, false, "PanelLive"},
                      // The bar alone acts on a live screen with neither list nor message: a fault the bar hides.
                      DeadEndCase{"live_blank",
                                  [](TestApp& t) {
                                      t.app().ShowPanelLive();
                                      t.find("PanelLive/Table")->hide();
                                  },
                                  true, "PanelLive"},
                      DeadEndCase{"live_blank_under_a_notice",
                                  [](TestApp& t) {
                                      t.app().ShowPanelLive();
                                      t.find("PanelLive/Table")->hide();
                                      // The only difference from the case before: the notice can
                                      // be acted on, which turns the verdict from true to false
                                      // while the screen stays PanelLive.
                                      t.app().Notice("MuaVip");
                                  },
                                  false, "PanelLive"},
                      DeadEndCase{"log_in", [](TestApp& t) { t.app().ClickLoginTogg(); }, false, "PanelLogin"},
                      DeadEndCase{"a_notice", [](TestApp& t) { t.app().Notice("ServerFull"); }, false, ""},
                      DeadEndCase{"a_prompt", [](TestApp& t) { t.app().ShowLoginPrompt(); }, false, ""},
                      DeadEndCase{"the_account_menu", [](TestApp& t) { t.find("PanelOption")->show(); }, false, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// The keystore cannot keep the password: said once, at the log-in that tried to remember it.
TEST_F(NoDeadEnd, AMissingKeystoreIsToldOnceAtLogIn) {
    t.secure.isAvailable = false;
    // Holds back the log-in's answer, so the notice seen below can only come from the keystore and
    // not from a failed request.
    t.http.immediate = false;
    t.app().ClickLoginTogg();
    t.app().PanelLogin->ToggNhoMk->setOn(true);
    t.app().PanelLogin->LoginTenDangNhap->setText("demo");
    t.app().PanelLogin->ClickDangNhap();
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("KeystoreUnavailable"));
    // Closed first, or the check below would find this same notice still open instead of a second
    // one.
    t.app().PanelPopup->Close();
    t.app().PanelLogin->ClickDangNhap();
    EXPECT_FALSE(t.popupShown()) << "only once";
}

TEST_F(NoDeadEnd, AWorkingKeystoreSaysNothing) {
    // With the answer held back, no failed log-in can raise a notice of its own and spoil the
    // check.
    t.http.immediate = false;
    t.app().ClickLoginTogg();
    t.app().PanelLogin->ToggNhoMk->setOn(true);
    t.app().PanelLogin->ClickDangNhap();
    EXPECT_FALSE(t.popupShown());
}

}  // namespace
}  // namespace md
