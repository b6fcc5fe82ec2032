/*
 * Tests what the app controller does across screens: turning status codes into notices, choosing
 * the first request at start, handling the back key, dropping late answers and logging out. Each
 * test works on a TestApp of its own and sets prefs, secure values and queued answers before the
 * call under test. Where a wait matters, http.immediate is false, so requests pile up until
 * flush() delivers their answers, and the test can act in between. Results are read from widgets,
 * the fake device and social services, and the log.
 */
#include "account/panel_login.h"
#include "core/panel_popup.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "tips/panel_home.h"
#include "unit/tip_rows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace md;

namespace {

// nullopt stands for an answer without any code and is a different input from an empty text; both
// have to end in the same general notice.
struct CodeCase {
    std::optional<std::string> code;
    const char* key;
};

class StatusCodeNotice : public ::testing::TestWithParam<CodeCase> {};

// A good answer with an empty list: enough to bring up the home screen without any rows.
const char* homeOk = R"({"status_code":"00","data":[]})";

}  // namespace

TEST_P(StatusCodeNotice, ShowsTheKeysText) {
    TestApp t;
    t.app().MessageError(GetParam().code);
    EXPECT_EQ(t.popupText(), t.T(GetParam().key));
}

// Codes are compared as exact text. "01" has its own notice, but "1" and " 01" do not match it and
// fall back to ServerFull, as do an empty code, a missing one and codes without an entry, such as
// "10" or "20".
INSTANTIATE_TEST_SUITE_P(
    Table, StatusCodeNotice,
    ::testing::Values(CodeCase{"01", "TKMK"}, CodeCase{"02", "RegisterFail"}, CodeCase{"03", "UsernameFail"},
                      CodeCase{"04", "PasswordFail"}, CodeCase{"05", "EmaildFail"}, CodeCase{"06", "LoginFbError"},
                      CodeCase{"07", "ValidateError"}, CodeCase{"08", "ContentFail"}, CodeCase{"09", "UorPInvalid"},
                      CodeCase{"13", "InfoInvalid"}, CodeCase{"14", "GenderInvalid"}, CodeCase{"15", "PhoneInvalid"},
                      CodeCase{"16", "DateOfBirth"}, CodeCase{"21", "BanUser"}, CodeCase{"99", "ServerFull"},
                      CodeCase{"10", "ServerFull"}, CodeCase{"11", "ServerFull"}, CodeCase{"12", "ServerFull"},
                      CodeCase{"20", "ServerFull"}, CodeCase{"1", "ServerFull"}, CodeCase{" 01", "ServerFull"},
                      CodeCase{"", "ServerFull"}, CodeCase{std::nullopt, "ServerFull"}),
    md::test::namedBy([](const CodeCase& c) {
        // Missing and empty codes get words of their own, since neither has characters to build a
        // name from. Spaces are spelled out, so " 01" becomes "code space 01" and stays distinct
        // from "code01".
        if (!c.code) return std::string("no code");
        if (c.code->empty()) return std::string("empty code");
        std::string words = "code";
        for (char ch : *c.code) words += ch == ' ' ? std::string(" space ") : std::string(1, ch);
        return words;
    }));

TEST(StatusCodeNotice, FollowsTheLanguage) {
    TestApp t;
    t.app().PanelSetting->TiengViet();
    t.app().MessageError(std::string("01"));
    EXPECT_EQ(t.popupText(), textIn(Language::Vietnamese, "TKMK"));
    // Guards the check above: if both languages held the same text, it would pass even when the
    // switch did nothing.
    EXPECT_NE(t.popupText(), textIn(Language::English, "TKMK"));
}

TEST(AppController, FirstStartIsEnglishFetchesHomeAndShowsIt) {
    TestApp t;
    // Any value other than 1 would do. Reading 1 after Awake then proves that Awake wrote it and
    // did not just find it.
    t.prefs.setInt("language", 2);
    t.http.immediate = false;
    // Awake and StartupDecision are called one after the other, so the state between them can be
    // checked: language set, screens hidden, nothing fetched yet.
    t.app().Awake();
    EXPECT_EQ(t.prefs.getInt("language"), 1);
    EXPECT_FALSE(t.app().IsVietNamese);
    EXPECT_EQ(t.texts.language(), Language::English);
    // The loading overlay and the plain notice are left out because their visibility is not tied
    // to a screen.
    for (Widget* c : t.ui.root->children())
        if (c->name() != "PanelLoading" && c->name() != "PanelPopup") EXPECT_FALSE(c->visible()) << c->name().toStdString();

    t.app().StartupDecision();
    ASSERT_EQ(t.http.count("api/match/tiplimit"), 1);
    EXPECT_TRUE(t.loading()) << "from the first request on";
    // Queued after the request was sent, which works because answers are held until flush().
    t.http.answer("api/match/tiplimit", 200, homeOk);
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.http.flush();
    EXPECT_TRUE(t.find("PanelHome")->visible());
    EXPECT_TRUE(t.find("PanelMain")->visible());
    EXPECT_TRUE(t.find("PanelMain/BtnLogin")->visible());
    EXPECT_TRUE(t.find("PanelMain/BtnHome")->isOn());
    EXPECT_TRUE(t.find("PanelMain/Vang0")->visible());
    EXPECT_FALSE(t.loading());
}

namespace {
// A stored state and the requests it must lead to. In each row of the table exactly one of the
// three counts is 1.
struct StartCase {
    const char* name;
    int isLogin;
    int facebook;
    // True stores the whole set: the check mark and user name in prefs, and the password in the
    // secure store.
    bool remembered;
    int loginRequests;
    int homeRequests;
    int facebookRequests;
};
class StartupDecision : public ::testing::TestWithParam<StartCase> {};
}  // namespace

// Prepares the stored state, starts the app and counts the first requests. With answers held back,
// nothing that would follow from an answer can blur the counts.
TEST_P(StartupDecision, TakesTheRightBranch) {
    const auto& c = GetParam();
    TestApp t;
    t.http.immediate = false;
    t.prefs.setInt("IsLogin", c.isLogin);
    t.prefs.setInt("LoginFacebook", c.facebook);
    if (c.remembered) {
        t.prefs.setString("StatusCheckPass", "True");
        t.prefs.setString("Username", "demo");
        t.secure.values["Password"] = "demo1234";
    }
    t.social.loggedIn = c.facebook == 1;
    t.social.token = "fb-token";
    t.start();
    EXPECT_EQ(t.http.count("api/user/postlogin"), c.loginRequests);
    EXPECT_EQ(t.http.count("api/match/tiplimit"), c.homeRequests);
    EXPECT_EQ(t.http.count("api/user/loginfacebook"), c.facebookRequests);
    if (c.loginRequests) {
        const auto* r = t.http.last("api/user/postlogin");
        EXPECT_EQ(r->field("username"), QStringLiteral("demo"));
        EXPECT_EQ(r->field("password"), QStringLiteral("demo1234"));
    }
    // The log-in screen depends on the stored flag alone. NothingRemembered shows it too, although
    // that case fetches the home list.
    EXPECT_EQ(t.find("PanelLogin")->visible(), c.isLogin == 1);
}

// IsLogin is decisive: at 0, remembered credentials are ignored and the home list is fetched. At
// 1, the Facebook flag leads to that log-in, remembered credentials are sent to postlogin, and
// without either the home list is fetched.
INSTANTIATE_TEST_SUITE_P(Branches, StartupDecision,
                         ::testing::Values(StartCase{"NeverLoggedIn", 0, 0, false, 0, 1, 0},
                                           StartCase{"LoggedOutButRemembered", 0, 0, true, 0, 1, 0},
                                           StartCase{"Remembered", 1, 0, true, 1, 0, 0},
                                           StartCase{"NothingRemembered", 1, 0, false, 0, 1, 0},
                                           StartCase{"Facebook", 1, 1, false, 0, 0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(AppController, HideAllPanelLeavesTheOverlayAndPlainNoticeAlone) {
    TestApp t;
    // Shows everything first, so each panel found hidden below was hidden by HideAllPanel.
    for (Widget* c : t.ui.root->children()) c->show();
    t.app().HideAllPanel();
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(t.popupShown());
    // The names are written out, so a panel added to the app is covered here only once it is added
    // to this list. PanelThongBaoLogin is on it: unlike the plain notice, the log-in notice goes
    // away with the screens.
    for (const char* name : {"PanelMain", "PanelOption", "PanelLogin", "PanelSetting", "PanelToday", "PanelHome", "PanelProfile",
                             "PanelTip", "PanelThongBaoLogin", "PanelSuperTip", "PanelFeedback", "PanelFAQ", "PanelChat",
                             "PanelHoTro", "PanelQuaTang", "PanelLichSu", "PanelLive"})
        EXPECT_FALSE(t.find(name)->visible()) << name;
}

TEST(BackKey, AwayFromHomeRefreshesTheHomeList) {
    TestApp t;
    t.http.immediate = false;
    t.app().ClickLoginTogg();
    t.app().OnBackKey();
    EXPECT_EQ(t.http.count("api/match/tiplimit"), 1);
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(t.find("PanelLogin")->visible()) << "nothing is hidden before the answer";
}

// The back key during a wait is the way back, as the overlay's Cancel: nothing more is asked, the
// user stays where they were, and the list that comes later is dropped.
TEST(BackKey, DuringAWaitItIsTheWayBack) {
    TestApp t;
    t.logIn();
    t.http.ok("api/match/gettiptoday", "{}");
    t.http.ok("api/app/getversion", R"({"version":""})");
    // Answers still come at once here, so Today is fully loaded before the held home request below
    // begins.
    t.app().PanelMain->OnTodayClick();
    ASSERT_TRUE(t.find("PanelToday")->visible());
    t.http.answer("api/match/tiplimit", 200, homeOk);
    t.http.immediate = false;
    t.app().HomePanelClick();
    ASSERT_TRUE(t.loading());
    EXPECT_EQ(t.app().PanelMain->Vang[0]->visible(), true) << "the tab is marked at once";
    t.app().OnBackKey();
    EXPECT_FALSE(t.loading());
    // Still 1: during a wait the back key only cancels, while without a wait it would ask for the
    // home list itself.
    EXPECT_EQ(t.http.count("api/match/tiplimit"), 1);
    EXPECT_TRUE(t.app().PanelMain->Vang[1]->visible()) << "the bar marks the screen on view again";
    // Delivers the home answer after the cancel. Without the drop it would bring up PanelHome
    // here.
    t.http.flush();
    EXPECT_TRUE(t.find("PanelToday")->visible());
    EXPECT_FALSE(t.find("PanelHome")->visible());
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Answer dropped (cancelled, bar screen): GET api/match/tiplimit")));
}

// The bar stays usable while a list loads: the room the user opens meanwhile is where they stay.
// The list's answer, good or bad, is dropped with one debug line and changes nothing.
TEST(ListAnswer, ArrivingAfterTheUserOpenedAnotherScreenLeavesThemThere) {
    // One list request, how the user starts it and the answer that comes too late.
    struct Case {
        const char* what;
        // Given without the query the bar adds, such as ordering=1, so the fake has to match by
        // the path alone.
        const char* path;
        std::function<void(TestApp&)> ask;
        const char* screen;
        int status;
        std::string body;
    };
    const std::string home = R"({"status_code":"00","data":[)" + tipJson(7, 0, 0) + "]}";
    const std::string today = R"({"status_code":"00","data":{"1":[)" + test::todayTipJson(7, "League") + "]}}";
    const std::string super = R"({"status_code":"00","data":[)" + test::superTipJson(7) + "]}";
    // Adds up the rows of all three lists. Each test app starts with none, so a sum of 0 shows
    // that the late answer filled no screen, not even a wrong one.
    const auto rows = [](TestApp& t) {
        return t.app().PanelHome->rowCount() + t.find("PanelToday/tableToday")->childCount() + t.app().PanelSuperTip->rowCount();
    };
    const auto askHome = [](TestApp& t) { t.app().HomePanelClick(); };
    const auto askToday = [](TestApp& t) { t.find("PanelMain/BtnToday")->tap(); };
    const auto askSuper = [](TestApp& t) { t.find("PanelMain/BtnTips")->tap(); };
    // Good and failing answers are both listed, because a late failure could do harm of its own by
    // raising a popup over the chat room.
    for (const Case& c : {Case{"home list", "api/match/tiplimit", askHome, "PanelHome", 200, home},
                          Case{"home failure", "api/match/tiplimit", askHome, "PanelHome", 500, ""},
                          Case{"today list", "api/match/gettiptoday", askToday, "PanelToday", 200, today},
                          Case{"today failure", "api/match/gettiptoday", askToday, "PanelToday", 500, ""},
                          Case{"super tips", "api/match/gettiphot", askSuper, "PanelSuperTip", 200, super}}) {
        TestApp t;
        t.logIn();
        t.http.answer(c.path, c.status, c.body);
        t.http.ok("api/app/getversion", R"({"version":""})");
        t.http.ok("api/app/gettextwarning", R"("")");
        t.http.immediate = false;
        c.ask(t);
        ASSERT_EQ(t.http.count(c.path), 1) << c.what;
        ASSERT_TRUE(t.loading()) << c.what;
        // Opened while the list is still pending; this is what makes the coming answer outdated.
        t.app().OpenChat();
        ASSERT_TRUE(t.find("PanelChat")->visible()) << c.what;
        t.http.flush();
        EXPECT_TRUE(t.find("PanelChat")->visible()) << c.what << ": the room the user opened stays on screen";
        EXPECT_FALSE(t.find(c.screen)->visible()) << c.what;
        EXPECT_EQ(rows(t), 0) << c.what << ": the answer was dropped";
        EXPECT_FALSE(t.popupShown()) << c.what;
        // Exactly one: the chat room's own warning text can be delivered by the same flush, and it
        // must not be dropped along with the list.
        EXPECT_EQ(t.log.debugLines.filter(QStringLiteral("Answer dropped")).size(), 1) << c.what;
        EXPECT_TRUE(t.app().PanelMain->Vang[3]->visible()) << c.what;
        EXPECT_FALSE(t.app().DeadEnd()) << c.what;
    }
}

TEST(BackKey, OnHomeAsksToQuitAndItsMainButtonQuits) {
    TestApp t;
    t.http.answer("api/match/tiplimit", 200, homeOk);
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.start();
    // With PanelQuaTang shown as well, the back key still has to take the home branch and ask.
    t.app().PanelQuaTang->Show();
    t.app().OnBackKey();
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("Quit"));
    EXPECT_EQ(t.find("PanelThongBaoLogin/lblBtnmain")->text(), t.T("Exit"));
    // The back key itself only asks; the app quits when the main button is tapped.
    t.find("PanelThongBaoLogin/BtnMain")->tap();
    EXPECT_EQ(t.device.quits, 1);
}

// The quit prompt and the log-in prompt share one panel and one main button. Setting a new action
// must replace the old one: if it were added, the count would be 2 and a tap meant for logging in
// would also quit.
TEST(LoginNotice, MainActionNeverSurvivesIntoTheNextUse) {
    TestApp t;
    t.app().Login();
    t.app().OnBackKey();  // quit prompt
    t.app().ShowLoginPrompt();
    EXPECT_EQ(t.find("PanelThongBaoLogin/BtnMain")->actionCount(), 1);
    t.find("PanelThongBaoLogin/BtnMain")->tap();
    EXPECT_EQ(t.device.quits, 0);
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    EXPECT_FALSE(t.loginNoticeShown());
}

TEST(LoginNotice, CancelClosesAndNothingElseHappens) {
    TestApp t;
    t.app().Login();
    t.app().ShowLoginPrompt();
    t.find("PanelThongBaoLogin/BtnCancel")->tap();
    EXPECT_FALSE(t.loginNoticeShown());
    EXPECT_FALSE(t.find("PanelLogin")->visible());
    // Covers the whole test, so neither showing the prompt nor cancelling it may send a request.
    EXPECT_TRUE(t.http.sent.empty());
}

// Notices do not queue up. The second replaces the text of the first, and one tap closes the popup
// with nothing waiting behind it.
TEST(Notice, TwoFailuresInARowShowOnlyTheSecond) {
    TestApp t;
    t.app().Notice("ServerFull");
    t.app().Notice("Disconnect");
    EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    t.find("PanelPopup/BtnMain")->tap();
    EXPECT_FALSE(t.popupShown());
}

// The two forms differ only in the stored flag: StoreZero writes 0, KeepStoredFlag leaves the 1.
// At the next start, remembered credentials are sent again only if the flag is still 1.
TEST(ForcedLogout, BothFormsForgetTheAccountButKeepTheCredentials) {
    for (Logout form : {Logout::StoreZero, Logout::KeepStoredFlag}) {
        TestApp t;
        t.prefs.setInt("IsLogin", 1);
        t.prefs.setString("StatusCheckPass", "True");
        t.prefs.setString("Username", "demo");
        t.secure.values["Password"] = "pw";
        t.logIn();
        t.social.loggedIn = true;
        // Puts the overlay up, and the next line the log-in notice, so the checks below prove that
        // the log-out clears both.
        const Request wait = t.holdOverlay();
        t.app().ShowLoginPrompt();
        t.app().ForcedLogout(form);
        EXPECT_FALSE(t.app().UserInfo.has_value());
        EXPECT_FALSE(t.app().IsLogin);
        EXPECT_EQ(t.prefs.getInt("IsLogin"), form == Logout::StoreZero ? 0 : 1);
        EXPECT_EQ(t.social.logOuts, 1);
        EXPECT_TRUE(t.find("PanelLogin")->visible());
        EXPECT_FALSE(t.loginNoticeShown());
        EXPECT_FALSE(t.loading());
        EXPECT_FALSE(t.popupShown()) << "a forced log-out shows no notice";
        // The form is filled from the stored credentials, so the user can log in again without
        // typing them.
        EXPECT_EQ(t.find("PanelLogin/LoginTenDangNhap")->text(), QStringLiteral("demo"));
        EXPECT_EQ(t.find("PanelLogin/LoginMatKhau")->text(), QStringLiteral("pw"));
        EXPECT_EQ(t.secure.values["Password"], QStringLiteral("pw"));
    }
}

// Without the Facebook flag an event is dropped quietly. With it, an exception from the social
// service must not reach the caller, or failed analytics could break a purchase or a fetch.
TEST(Analytics, OnlyAfterAFacebookLogInAndErrorsAreSwallowed) {
    TestApp t;
    t.app().LogEvent("GetTipHome");
    EXPECT_TRUE(t.social.events.isEmpty());
    t.prefs.setInt("LoginFacebook", 1);
    t.app().LogEvent("GetTipHome");
    EXPECT_EQ(t.social.events, QStringList{"GetTipHome"});
    t.social.throwOnEvent = true;
    EXPECT_NO_THROW(t.app().LogEvent("BUY_TIP"));
}

// An empty address opens nothing but still closes the notice, so hiding must not depend on whether
// there is something to open.
TEST(OpenUrlApp, OpensOnlyAnAddressAndHidesTheNotice) {
    TestApp t;
    t.app().PanelThongBaoLogin->show();
    t.app().OpenUrlApp(QString());
    EXPECT_TRUE(t.device.opened.isEmpty());
    EXPECT_FALSE(t.loginNoticeShown());
    t.app().OpenUrlApp(QStringLiteral("https://example.test/app.apk"));
    EXPECT_EQ(t.device.opened, QStringList{"https://example.test/app.apk"});
}
