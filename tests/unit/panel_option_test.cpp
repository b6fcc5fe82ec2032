/*
 * Drives the account menu through a fake platform: widgets are real objects looked up by field or
 * path, while HTTP, clock, preferences, device and social log-in are scripted by each test. A test
 * sets the stored state, calls a menu method or taps a widget, then reads labels, visibility, sent
 * requests and opened links. Scripted answers arrive during the call by default; setting
 * t.http.immediate to false holds them, so the state between request and answer can be checked.
 * The cases run from the header figures through opening, entries and contacts to profile fetch and
 * log-out. Failures of the last two go through a shared table of answers.
 */
#include "account/panel_option.h"
#include "account/panel_login.h"
#include "account/panel_profile.h"
#include "fakes/fake_platform.h"
#include "history/panel_lich_su.h"
#include "unit/account_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::account_test;

namespace {

// A complete response body, envelope included, as t.http.answer() needs it. Calls to t.http.ok()
// elsewhere pass just the data part, such as "null" or a bare record.
const char* kEmailOk = R"({"status_code":"00","data":"support@matchday.example"})";

// The menu of a logged-in user (or a guest), with the support address answered.
struct PanelOptionMenu : ::testing::Test {
    TestApp t;
    PanelOption& menu() { return *t.app().PanelOption; }
    // The TestApp member is already built when this runs, so these values reach code that reads
    // them at the time of use. Something read while the interface is built needs a rebuild
    // afterwards, as in the hotline test.
    void SetUp() override {
        t.prefs.setInt("LoginFacebook", 1);  // analytics are recorded
        t.prefs.setInt("IsLogin", 1);
        t.http.answer("api/app/getmmailcontact", 200, kEmailOk);
    }
    // Log-in has to come first, because the next call hands the current IsLogin flag to the menu
    // to choose between the guest and the account block. Show() then sends the support address
    // request answered in SetUp.
    void open(bool loggedIn = true) {
        if (loggedIn) t.logIn();
        menu().OnEnableClick(t.app().IsLogin);
        menu().Show();
    }
};

// --- The header ---------------------------------------------------------------------------------

struct HeaderCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* ten;
    int64_t coin;
    const char* vip;
    int zoneHours;  // the device's offset from UTC
    QDateTime now;
    // Expected balance text, with commas between thousands: 1234567 gives "1,234,567" and 0 gives
    // "0" rather than an empty label.
    const char* shownCoin;
    const char* initial;
    const char* vipText;  // nullptr: VIP label and badge hidden
};

class PanelOptionHeader : public ::testing::TestWithParam<HeaderCase> {};

// Midnight UTC on 1 March 2018, three months before the expiry used in the VIP rows, so those
// periods are still running unless a row sets its own clock.
const QDateTime kSpring2018(QDate(2018, 3, 1), QTime(0, 0), QTimeZone::utc());

TEST_P(PanelOptionHeader, ShowsTheAccountFigures) {
    const auto& c = GetParam();
    TestApp t;
    // QTimeZone takes the offset in seconds, so 7 hours become 25200. Zone and clock are set
    // before the header is filled, since the VIP text and its visibility depend on both.
    t.time.setZone(QTimeZone(c.zoneHours * 3600));
    t.time.setNow(c.now);
    auto& m = *t.app().PanelOption;
    // Starts from the guest layout on purpose. The block checks at the end then prove that filling
    // in the figures switches the menu to the logged-in layout by itself.
    m.OnEnableClick(false);
    m.CapNhapThongTin(QString::fromUtf8(c.ten), 42, c.coin, QString::fromLatin1(c.vip), QString());
    EXPECT_EQ(m.lblTen->text(), QString::fromUtf8(c.ten));
    EXPECT_EQ(m.lblUID->text(), QStringLiteral("42"));
    EXPECT_EQ(m.lblTienGold->text(), QString::fromLatin1(c.shownCoin));
    EXPECT_EQ(m.lblTenRutGon->text(), QString::fromUtf8(c.initial));
    EXPECT_EQ(m.lblSoNgayVip->visible(), c.vipText != nullptr);
    EXPECT_EQ(m.sprVip->visible(), c.vipText != nullptr);
    // The text is compared just for rows that expect a visible label; what a hidden label still
    // holds is left open.
    if (c.vipText) EXPECT_EQ(m.lblSoNgayVip->text(), QString::fromLatin1(c.vipText));
    EXPECT_FALSE(m.lblGach->visible());
    EXPECT_FALSE(m.lblSoNgaySub->visible()) << "the subscription is never shown";
    EXPECT_FALSE(m.sprSub->visible());
    EXPECT_TRUE(m.LoggedInBlock->visible());
    EXPECT_TRUE(m.BtnLogOut->visible());
    EXPECT_FALSE(m.GuestBlock->visible());
}

// Expiry strings are read as UTC+7 and shown in the device's zone: "2018-06-01 10:00:00" is 03:00
// UTC, so a UTC+7 device shows 10:00 and a UTC device 03:00. At 03:01 UTC the period is over and
// the label goes, as it does for text that is no date. The initial is the first non-blank
// character in upper case, empty for a blank name. The emoji row needs a whole code point, because
// it takes two UTF-16 units and a single QChar would cut it in half.
INSTANTIATE_TEST_SUITE_P(
    PanelOption, PanelOptionHeader,
    ::testing::Values(
        HeaderCase{"ZeroShowsZero", "demo", 0, "", 0, kSpring2018, "0", "D", nullptr},
        HeaderCase{"Millions", "demo", 1234567, "", 0, kSpring2018, "1,234,567", "D", nullptr},
        HeaderCase{"NegativeKeepsMinus", "demo", -500, "", 0, kSpring2018, "-500", "D", nullptr},
        HeaderCase{"VipOnUtcPlus7", "demo", 10, "2018-06-01 10:00:00", 7, kSpring2018, "10", "D", "10:00 01/06/2018"},
        HeaderCase{"VipOnUtc", "demo", 10, "2018-06-01 10:00:00", 0, kSpring2018, "10", "D", "03:00 01/06/2018"},
        HeaderCase{"VipOneMinutePast", "demo", 10, "2018-06-01 10:00:00", 0,
                   QDateTime(QDate(2018, 6, 1), QTime(3, 1), QTimeZone::utc()), "10", "D", nullptr},
        HeaderCase{"VipUnreadable", "demo", 10, "soon", 0, kSpring2018, "10", "D", nullptr},
        HeaderCase{"LeadingSpaces", "   lan anh", 1, "", 0, kSpring2018, "1", "L", nullptr},
        HeaderCase{"BlankName", "   ", 1, "", 0, kSpring2018, "1", "", nullptr},
        HeaderCase{"AccentedInitial", "\xC3\xA9lodie", 1, "", 0, kSpring2018, "1", "\xC3\x89", nullptr},
        HeaderCase{"EmojiInitial", " \xF0\x9F\x98\x80 Lan", 1, "", 0, kSpring2018, "1", "\xF0\x9F\x98\x80", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelOptionHeader, AColourThatParsesTintsTheDiscAndOneThatDoesNotLeavesIt) {
    TestApp t;
    auto& m = *t.app().PanelOption;
    // Hex pairs map straight to the channels: FF is 255, 88 is 136 and 00 is 0. This first valid
    // colour is the one the refused values below must leave in place.
    m.CapNhapThongTin("demo", 1, 1, "", "#FF8800");
    EXPECT_EQ(m.txtAvatar->color(), QColor(255, 136, 0));
    // Five hex digits, an unknown name, an empty string, digits outside hex and a function form.
    // QColor reads none of them, and applying an invalid colour would lose the tint set before.
    for (const char* bad : {"#FF88F", "orange-ish", "", "#GG0000", "rgb(1,2,3)"}) {
        m.CapNhapThongTin("demo", 1, 1, "", bad);
        EXPECT_EQ(m.txtAvatar->color(), QColor(255, 136, 0)) << bad;
    }
    // A named colour is accepted as well as a hex one, and a run of refused values does not block
    // the next good one.
    m.CapNhapThongTin("demo", 1, 1, "", "purple");
    EXPECT_EQ(m.txtAvatar->color(), QColor("purple"));
}

TEST(PanelOptionHeader, AFirstAndLastNameAccountShowsBothWithTheFirstInitial) {
    TestApp t;
    t.logIn();
    // The names are put in the held record and in the answer below, so the label is the same
    // whichever source is used. The balance of 77 is set through the answer alone and shows that
    // the refresh reached the menu.
    t.app().UserInfo->AccountType = 1;
    t.app().UserInfo->FirstName = "Van";
    t.app().UserInfo->LastName = "Nguyen";
    t.http.ok("api/user/profile", R"({"id":42,"coin":77,"account_type":1,"first_name":"Van","last_name":"Nguyen"})");
    t.app().CapNhapTien();
    auto& m = *t.app().PanelOption;
    EXPECT_EQ(m.lblTen->text(), QStringLiteral("Van Nguyen"));
    EXPECT_EQ(m.lblTenRutGon->text(), QStringLiteral("V"));
    EXPECT_EQ(m.lblTienGold->text(), QStringLiteral("77"));
}

TEST(PanelOptionHeader, GuestAndLoggedInBlocksFollowTheLogInFlag) {
    TestApp t;
    auto& m = *t.app().PanelOption;
    // Both directions are exercised on one panel, so a block that is shown but not hidden again by
    // the opposite flag would be caught.
    m.OnEnableClick(false);
    EXPECT_TRUE(m.GuestBlock->visible());
    EXPECT_FALSE(m.LoggedInBlock->visible());
    EXPECT_FALSE(m.BtnLogOut->visible());
    m.OnEnableClick(true);
    EXPECT_FALSE(m.GuestBlock->visible());
    EXPECT_TRUE(m.LoggedInBlock->visible());
    EXPECT_TRUE(m.BtnLogOut->visible());
}

// --- Opening and closing ------------------------------------------------------------------------

TEST_F(PanelOptionMenu, EveryOpeningFetchesTheSupportAddressWithoutTheTokenAndRecordsTheEvent) {
    open();
    menu().CloseMenu();
    menu().Show();
    // Two openings give two requests: the address is fetched anew each time and not kept from the
    // first opening.
    ASSERT_EQ(t.http.count("api/app/getmmailcontact"), 2);
    const auto* r = t.http.last("api/app/getmmailcontact");
    // The user is logged in here, so a token exists and is left off this request deliberately.
    EXPECT_FALSE(r->hasHeader("Authorization"));
    EXPECT_EQ(r->header("X-localization"), QStringLiteral("en"));
    EXPECT_EQ(t.social.events.count("OPEN_HOTRO"), 2);
    EXPECT_EQ(menu().lblEmail->text(), QStringLiteral("support@matchday.example"));
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.find("PanelHoTro")->visible()) << "the menu is open, so the address goes into it";
}

TEST_F(PanelOptionMenu, AnEmptyAddressKeepsTheOneFetchedBefore) {
    open();
    menu().CloseMenu();
    // Replaces the answer from SetUp for the second opening. The fetch succeeds but its data is an
    // empty string, which must not wipe the address already on the label.
    t.http.ok("api/app/getmmailcontact", R"("")");
    menu().Show();
    EXPECT_EQ(menu().lblEmail->text(), QStringLiteral("support@matchday.example"));
}

TEST_F(PanelOptionMenu, TheMaskClosesTheMenu) {
    open();
    t.find("PanelOption/MaskObject")->tap();
    EXPECT_FALSE(menu().panel()->visible());
}

// --- Entries ------------------------------------------------------------------------------------

struct EntryCase {
    const char* name;
    // A pointer to the entry's method lets one test body serve each entry, called with
    // (m.*c.entry)().
    void (PanelOption::*entry)();
    const char* request;  // path prefix sent by a logged-in user; nullptr: none
    const char* shows;    // panel shown by a logged-in user without any answer; nullptr: none
};

class PanelOptionEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PanelOptionEntry, AGuestGetsTheLogInPromptAndTheMenuStaysOpen) {
    const auto& c = GetParam();
    TestApp t;
    // Held answers keep the menu in the state right after the click, without a late reply changing
    // what is visible.
    t.http.immediate = false;
    auto& m = *t.app().PanelOption;
    m.OnEnableClick(false);
    m.Show();
    // Counted after Show(), because opening the menu sends the support address request itself.
    // Counting earlier would blame that request on the entry.
    const size_t before = t.http.sent.size();
    (m.*c.entry)();
    EXPECT_EQ(t.http.sent.size(), before) << "a guest's entry sends nothing";
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_EQ(t.find("PanelThongBaoLogin/lblBtnmain")->text(), t.T("LoginHome"));
    EXPECT_TRUE(m.panel()->visible());
    // The prompt is more than a message: its main button has to lead to the log-in panel.
    t.find("PanelThongBaoLogin/BtnMain")->tap();
    EXPECT_TRUE(t.find("PanelLogin")->visible());
}

TEST_P(PanelOptionEntry, ALoggedInUserGetsItAndTheMenuCloses) {
    const auto& c = GetParam();
    TestApp t;
    t.http.immediate = false;
    t.logIn();
    auto& m = *t.app().PanelOption;
    m.Show();
    // Opening the menu started a fetch whose answer is held back, so the loading panel may still
    // be up. Hiding it makes the later loading check speak for the entry's own request.
    t.app().PanelLoading->hide();
    (m.*c.entry)();
    EXPECT_FALSE(m.panel()->visible());
    EXPECT_FALSE(t.loginNoticeShown());
    if (c.request) {
        const auto* r = t.http.last(c.request);
        ASSERT_NE(r, nullptr);
        // last() finds a request by path prefix, so the full path is compared too; otherwise a
        // path with something appended would still pass.
        EXPECT_EQ(t.http.pathOf(r->request.url), QString::fromLatin1(c.request)) << "exact path, no page size";
        EXPECT_EQ(r->header("Authorization"), QStringLiteral("Bearer tok-42"));
        EXPECT_EQ(r->header("X-localization"), QStringLiteral("en"));
        EXPECT_TRUE(t.loading());
    }
    if (c.shows) EXPECT_TRUE(t.find(c.shows)->visible());
}

// Profile and history have to wait for their answer, so no panel is expected while it is held.
// Feedback sends nothing and its panel opens at once.
INSTANTIATE_TEST_SUITE_P(PanelOption, PanelOptionEntry,
                         ::testing::Values(EntryCase{"Profile", &PanelOption::ClickProfile, "api/user/profile", nullptr},
                                           EntryCase{"Feedback", &PanelOption::ClickFeedback, nullptr, "PanelFeedback"},
                                           EntryCase{"History", &PanelOption::ClickLichSu, "api/user/gethistory", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelOptionMenu, TheHistoryEntryAlwaysStartsOnTheCoinTab) {
    open();
    // Puts the history on the other tab first, so the true value checked below can only come from
    // the click.
    t.app().PanelLichSu->IsXu = false;
    t.http.immediate = false;
    menu().ClickLichSu();
    EXPECT_TRUE(t.app().PanelLichSu->IsXu);
    EXPECT_TRUE(t.social.events.contains("OPEN_LICH_SU"));
}

TEST_F(PanelOptionMenu, TheProfileEntryRecordsItsEvent) {
    open();
    // With the answer held, the event must be recorded on the click itself and not on a successful
    // reply.
    t.http.immediate = false;
    menu().ClickProfile();
    EXPECT_TRUE(t.social.events.contains("OPEN_PROFILE"));
}

TEST_F(PanelOptionMenu, SettingsAndFaqNeedNoLogInAndTheFaqFetchCarriesNoToken) {
    open();
    t.http.immediate = false;
    menu().ClickSetting();
    EXPECT_TRUE(t.find("PanelSetting")->visible());
    EXPECT_FALSE(menu().panel()->visible());
    // The settings entry has closed the menu. It is opened again so that the check after
    // ClickFAQ() sees a real change from visible to hidden.
    menu().Show();
    menu().ClickFAQ();
    EXPECT_FALSE(menu().panel()->visible());
    const auto* r = t.http.last("api/qa/getlistquestionanswer");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->hasHeader("Authorization"));
    EXPECT_EQ(r->header("X-localization"), QStringLiteral("en"));
    EXPECT_TRUE(t.loading());
}

// --- Contacts -----------------------------------------------------------------------------------

TEST_F(PanelOptionMenu, TheHotlineIsDialledWithoutDotsAndBlanks) {
    t.prefs.setString("contact/hotline", "012.345 678");
    // The interface is rebuilt because the hotline preference was stored after TestApp had built
    // the first one. "012.345 678" then loses its dot and blank and is dialled as 012345678.
    t.ui = buildInterface(t.platform, t.http.base, QStringLiteral("https://chat.test/"));
    t.app().PanelOption->GoiHotline();
    EXPECT_EQ(t.device.opened, QStringList{"tel://012345678"});
}

TEST_F(PanelOptionMenu, ContactLinksAreBuiltFromTheSettingsAndCarryNothingButTheNumber) {
    // Just the digits survive: "0912 345&x=1" becomes 0912345 plus the 1 after the equals sign,
    // 09123451. The ampersand cannot add a parameter to the link.
    menu().ZaloNumber = QStringLiteral("0912 345&x=1");
    menu().ZaloLink = QStringLiteral("https://zalo.me/");
    menu().OpenZalo();
    menu().FanpageUrl = QStringLiteral("https://facebook.test/matchday");
    menu().ClickFanpage();
    // No digits are left of this text, so no link is opened and a log line takes its place. That
    // is why the list below has two entries after three calls.
    menu().Hotline = QStringLiteral("call us");
    menu().GoiHotline();
    EXPECT_EQ(t.device.opened, (QStringList{"https://zalo.me/09123451", "https://facebook.test/matchday"}));
    EXPECT_TRUE(t.log.anyContains("no hotline number to open"));
}

TEST_F(PanelOptionMenu, TheDemoContactsWorkWithoutAnySetting) {
    menu().GoiHotline();
    menu().OpenZalo();
    menu().OpenMessenger();
    // An ASSERT, since the lines below index the list and would read past its end if a link were
    // missing.
    ASSERT_EQ(t.device.opened.size(), 3);
    EXPECT_TRUE(t.device.opened[0].startsWith("tel://"));
    EXPECT_GT(t.device.opened[0].size(), 8);
    EXPECT_TRUE(t.device.opened[1].startsWith("https://"));
    EXPECT_TRUE(t.device.opened[2].startsWith("fb-messenger://user-thread/"));
}

struct MessengerCase {
    const char* name;
    const char* stored;  // nullptr: no preference
    const char* opened;
};

class PanelOptionMessenger : public ::testing::TestWithParam<MessengerCase> {};

TEST_P(PanelOptionMessenger, OpensTheStoredUserOrTheFallbackThread) {
    const auto& c = GetParam();
    TestApp t;
    // Stored after the app is built and still honoured, so the preference is read when the
    // messenger link is opened, unlike the hotline.
    if (c.stored) t.prefs.setString("UserFanpageFb", c.stored);
    t.app().PanelOption->MessengerThread = QStringLiteral("999");
    t.app().PanelOption->OpenMessenger();
    EXPECT_EQ(t.device.opened, QStringList{QString::fromLatin1(c.opened)});
}

// Missing, empty and blank preferences all fall back to thread 999. Other values are trimmed and
// then percent-encoded: in "12/../x?y" each slash becomes %2F and the question mark %3F, so the
// value stays one path segment and cannot alter the rest of the link.
INSTANTIATE_TEST_SUITE_P(PanelOption, PanelOptionMessenger,
                         ::testing::Values(MessengerCase{"NoPreference", nullptr, "fb-messenger://user-thread/999"},
                                           MessengerCase{"Empty", "", "fb-messenger://user-thread/999"},
                                           MessengerCase{"OnlyBlanks", "  \t ", "fb-messenger://user-thread/999"},
                                           MessengerCase{"Trimmed", "  12345  ", "fb-messenger://user-thread/12345"},
                                           MessengerCase{"PathCharactersEscaped", "12/../x?y",
                                                         "fb-messenger://user-thread/12%2F..%2Fx%3Fy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelOptionMenu, TheEmailEntryOpensOnlyAMailOrWebLinkOfTheReceivedAddress) {
    // Called before the menu has been shown, so no address has been received yet: nothing opens
    // and the call just leaves a debug line.
    menu().OpenEmail();
    EXPECT_TRUE(t.device.opened.isEmpty());
    EXPECT_TRUE(t.log.debugLines.contains("open Email"));
    open();
    menu().OpenEmail();
    // A bare address gets a mailto: prefix, while a web address is opened as it stands, query
    // included.
    t.app().Urlemail = QStringLiteral("https://help.test/contact?x=1");
    menu().OpenEmail();
    // These schemes would make the device open a local file, run script or start another app. Each
    // is dropped, so six calls in this test end in two opened links.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "intent://scan/#Intent;end"}) {
        t.app().Urlemail = QString::fromLatin1(unsafe);
        menu().OpenEmail();
    }
    EXPECT_EQ(t.device.opened, (QStringList{"mailto:support@matchday.example", "https://help.test/contact?x=1"}));
}

// --- Profile fetch ------------------------------------------------------------------------------

TEST_F(PanelOptionMenu, TheProfileAnswerFillsAndShowsTheProfileWithoutLoggingTheRecord) {
    open();
    // The record carries a token on purpose, so the last check can tell whether the answer was
    // written to the log.
    t.http.ok("api/user/profile", R"({"id":42,"username":"demo","coin":50000,"token":"secret-token","email":"d@x.test"})");
    menu().ClickProfile();
    EXPECT_TRUE(t.find("PanelProfile")->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.find("PanelProfile/lblEmail")->text(), QStringLiteral("d@x.test"));
    EXPECT_FALSE(t.log.anyContains("secret-token"));
}

class PanelOptionProfileFetchFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PanelOptionProfileFetchFailure, LeavesTheProfileClosed) {
    const auto& c = GetParam();
    TestApp t;
    t.prefs.setInt("IsLogin", 1);
    t.logIn();
    c.script(t.http, "api/user/profile");
    // Counted before the click, so expectFailureSeen() receives the number of debug lines that
    // were already there.
    const auto lines = t.log.debugLines.size();
    t.app().PanelOption->ClickProfile();
    expectFailureSeen(t, c, int(lines));
    EXPECT_FALSE(t.find("PanelProfile")->visible());
}

INSTANTIATE_TEST_SUITE_P(PanelOption, PanelOptionProfileFetchFailure, ::testing::ValuesIn(failureCases("21", "BanUser")),
                         caseName);

TEST(PanelOptionProfileFetch, AnAnswerWithoutDataIsLoggedToldAndChangesNothing) {
    TestApp t;
    t.logIn();
    // The status is a success but the data member is absent. That is handled as an unreadable
    // answer with its own popup, not as an empty profile.
    t.http.answer("api/user/profile", 200, R"({"status_code":"00"})");
    t.app().PanelOption->ClickProfile();
    EXPECT_FALSE(t.find("PanelProfile")->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.log.debugLines.isEmpty());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
}

// --- Log-out ------------------------------------------------------------------------------------

TEST_F(PanelOptionMenu, LogOutSendsTheTokenAndASuccessEndsTheLogInButKeepsTheCredentials) {
    // Remembered credentials are stored before the log-out, because the log-in panel that follows
    // must be filled from them again.
    t.prefs.setString("StatusCheckPass", "True");
    t.prefs.setString("Username", "demo");
    t.secure.values["Password"] = "demo1234";
    open();
    t.social.loggedIn = true;
    // Set by hand, like the social log-in above, so that the checks after the answer see both
    // being cleared.
    t.app().PanelLogin->isDangNhapTk = true;
    t.http.immediate = false;
    menu().OnClickLogOut();
    EXPECT_FALSE(menu().panel()->visible());
    EXPECT_TRUE(t.loading());
    const auto* r = t.http.last("api/user/getlogout");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header("Authorization"), QStringLiteral("Bearer tok-42"));
    // The request is already waiting when this answer is set; flush() then delivers it. Null data
    // is enough here, because log-out needs the success status and no record.
    t.http.ok("api/user/getlogout", "null");
    t.http.flush();
    EXPECT_FALSE(t.app().IsLogin);
    EXPECT_FALSE(t.app().UserInfo.has_value());
    // The default of -1 separates a stored 0 from a preference that was removed or never written.
    EXPECT_EQ(t.prefs.getInt("IsLogin", -1), 0);
    EXPECT_FALSE(t.app().PanelLogin->isDangNhapTk);
    EXPECT_EQ(t.social.logOuts, 1);
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("demo"));
    EXPECT_EQ(t.secure.values["Password"], QStringLiteral("demo1234"));
    EXPECT_EQ(t.find("PanelLogin/LoginMatKhau")->text(), QStringLiteral("demo1234"));
}

class PanelOptionLogOutFailure : public ::testing::TestWithParam<FailureCase> {};

// A refused log-out must not drop the account on the device. The rows marked loggedOut are the
// exception, which is why the stored flag is compared for the others alone.
TEST_P(PanelOptionLogOutFailure, OnlyATokenRefusalEndsTheLogIn) {
    const auto& c = GetParam();
    TestApp t;
    t.prefs.setInt("IsLogin", 1);
    t.logIn();
    c.script(t.http, "api/user/getlogout");
    const auto lines = t.log.debugLines.size();
    t.app().PanelOption->OnClickLogOut();
    expectFailureSeen(t, c, int(lines));
    if (!c.loggedOut) EXPECT_EQ(t.prefs.getInt("IsLogin"), 1);
}

INSTANTIATE_TEST_SUITE_P(PanelOption, PanelOptionLogOutFailure, ::testing::ValuesIn(failureCases("99", "ServerFull")), caseName);

TEST_F(PanelOptionMenu, AGuestsLogOutOnlyShowsTheLogInNoticeAsItWas) {
    // Showing the prompt once and hiding it leaves its text in the notice. The guest's log-out
    // then has to bring that notice back with the same text.
    t.app().ShowLoginPrompt();
    t.app().PanelThongBaoLogin->hide();
    open(false);
    // Taken after the menu is open, so its support address request is already included in the
    // count.
    const size_t before = t.http.sent.size();
    menu().OnClickLogOut();
    EXPECT_EQ(t.http.sent.size(), before);
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
}

}  // namespace
