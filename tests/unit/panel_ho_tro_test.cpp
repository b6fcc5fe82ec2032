/*
 * Drives the support panel inside a complete TestApp whose network, device and preferences are
 * fakes. A test queues answers on t.http, opens or fills the panel, then reads widgets, stored
 * fields, opened links and log lines. The fake network answers at once unless immediate is
 * switched off, so a fetch has normally finished when the opening call returns. Queueing must
 * therefore come before opening. Tables cover the channel combinations, the failed fetches and the
 * link building, while the fixture tests cover sequences of calls on one panel.
 */
#include "support/panel_ho_tro.h"
#include "account/panel_option.h"
#include "core/contact_links.h"
#include "fakes/fake_platform.h"
#include "support/panel_faq.h"
#include "support_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::support_test;

namespace {

// The same path scripts the answer and looks up the request that was sent, so both sides of a test
// use these constants.
const QString kContacts = QStringLiteral("api/contact/getcontact");
const QString kEmail = QStringLiteral("api/app/getmmailcontact");

// Statuses are pasted in without quotes, so the caller picks the JSON type: "2" becomes a number
// and "false" a boolean. The three contact values are put between quotes but not escaped, so they
// must not contain a quote or a backslash.
std::string contactsJson(const std::string& phoneStatus, const std::string& zaloStatus, const std::string& fbStatus,
                         const std::string& phone = "0123.456 789", const std::string& zalo = "0912.345 678",
                         const std::string& fb = "104857600123456") {
    return R"({"phone":{"status":)" + phoneStatus + R"(,"phone_number":")" + phone + R"("},"zalo":{"status":)" + zaloStatus +
           R"(,"zalo":")" + zalo + R"("},"messenger":{"status":)" + fbStatus + R"(,"messenger_page":")" + fb + R"("}})";
}

// GoogleTest builds a new fixture for each test, so preferences, sent requests and opened links
// start fresh every time.
struct PanelHoTroScreen : ::testing::Test {
    TestApp t;
    PanelHoTro& panel() { return *t.app().PanelHoTro; }
    // Read from the background sprite because that is the widget the panel resizes to fit its
    // buttons.
    double height() { return panel().BgSprite->size().height(); }
    // Gives an empty string when nothing was opened, since back() must not be called on an empty
    // list.
    QString lastOpened() { return t.device.opened.isEmpty() ? QString() : t.device.opened.back(); }
};

// Which channels the server offers, and what the panel then shows.
struct ChannelCase {
    // Becomes the suffix of the generated test name, so it must be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    bool phone, zalo, messenger;
    double height;  // 0: the panel hides itself
};
class PanelHoTroChannels : public ::testing::TestWithParam<ChannelCase> {};

}  // namespace

// Calls Init directly, with no fetch involved, to pin how the three flags alone decide buttons,
// height and visibility.
TEST_P(PanelHoTroChannels, ShowOnlyTheOfferedButtonsAndFitTheBackground) {
    const auto& c = GetParam();
    TestApp t;
    PanelHoTro& p = *t.app().PanelHoTro;
    // Shown first so that hiding can be observed: on a panel that starts hidden, the "None" case
    // would pass even if Init did nothing.
    p.Show();
    // No case expects a height of 111, so any resize is noticeable. The width must survive:
    // "PhoneOnly" goes from 360 x 111 to 360 x 274.
    p.BgSprite->setSize(QSizeF(360, 111));
    // Taken before Init because the test asks for at least one new layout pass, not for an exact
    // number.
    const int layoutBefore = p.Grid->layoutRevision();
    p.Init(c.phone, QStringLiteral("1900"), c.zalo, QStringLiteral("0912"), c.messenger, QStringLiteral("fb"));
    EXPECT_EQ(p.btnSdt->visible(), c.phone);
    EXPECT_EQ(p.btnZalo->visible(), c.zalo);
    EXPECT_EQ(p.btnMessenger->visible(), c.messenger);
    EXPECT_GT(p.Grid->layoutRevision(), layoutBefore);
    EXPECT_EQ(p.panel()->visible(), c.height != 0);
    EXPECT_EQ(p.BgSprite->size(), QSizeF(360, c.height != 0 ? c.height : 111)) << "no button leaves the background alone";
    // The values are stored for channels that are switched off too: "None" still ends with all
    // three in place.
    EXPECT_EQ(p._sdt, QStringLiteral("1900"));
    EXPECT_EQ(p._zalo, QStringLiteral("0912"));
    EXPECT_EQ(p._fbid, QStringLiteral("fb"));
}

// Covers all eight combinations of the three flags. The height follows the number of buttons and
// not which ones they are: one gives 274, two give 366 and three give 503. A changed button layout
// therefore means changing every row with the same count together.
INSTANTIATE_TEST_SUITE_P(
    PanelHoTro, PanelHoTroChannels,
    ::testing::Values(ChannelCase{"None", false, false, false, 0}, ChannelCase{"PhoneOnly", true, false, false, 274},
                      ChannelCase{"ZaloOnly", false, true, false, 274}, ChannelCase{"MessengerOnly", false, false, true, 274},
                      ChannelCase{"PhoneAndZalo", true, true, false, 366},
                      ChannelCase{"PhoneAndMessenger", true, false, true, 366},
                      ChannelCase{"ZaloAndMessenger", false, true, true, 366}, ChannelCase{"All", true, true, true, 503}),
    [](const auto& info) { return info.param.name; });

TEST_F(PanelHoTroScreen, TheContactFetchReadsStatusesAsBooleansOrNumbers) {
    t.logIn();
    // Any of these forms may arrive for one field: the number 2 counts as on, false and 0 as off.
    // One button is left, hence the one-button height below.
    t.http.ok(kContacts, contactsJson("2", "false", "0"));
    panel().OpenPanelHoTro();
    EXPECT_TRUE(panel().shown());
    EXPECT_TRUE(panel().btnSdt->visible());
    EXPECT_FALSE(panel().btnZalo->visible());
    EXPECT_FALSE(panel().btnMessenger->visible());
    EXPECT_EQ(height(), PanelHoTro::kHeightOne);
    EXPECT_FALSE(t.loading());
    // The number is kept as the server wrote it, dots and spaces included. Cleaning happens later,
    // when a link is built from it.
    EXPECT_EQ(panel()._sdt, QStringLiteral("0123.456 789"));
    // Zalo and Messenger are off in this answer, yet their values are stored as well.
    EXPECT_EQ(panel()._zalo, QStringLiteral("0912.345 678"));
    EXPECT_EQ(panel()._fbid, QStringLiteral("104857600123456"));
}

// Init called directly with no channel hides the panel, whereas the same result arriving through
// the fetch must leave it on show. The two paths differ on purpose in these tests, so a change to
// the hiding rule has to keep both.
TEST_F(PanelHoTroScreen, AllChannelsOffStillShowsThePanelWithTheBackgroundAsItWas) {
    t.logIn();
    // Two answers wait for the same path and are used in order: the first open gets phone and
    // Zalo, the second gets nothing switched on.
    t.http.ok(kContacts, contactsJson("1", "1", "0"));
    t.http.ok(kContacts, contactsJson("0", "0", "0"), "10");
    panel().OpenPanelHoTro();
    // The first open moves the height to the two-button value, so the second check can tell a
    // background left alone from one that was reset.
    EXPECT_EQ(height(), PanelHoTro::kHeightTwo);
    panel().Close();
    panel().OpenPanelHoTro();
    EXPECT_TRUE(panel().shown());
    EXPECT_EQ(height(), PanelHoTro::kHeightTwo);
    for (Widget* b : {panel().btnSdt, panel().btnZalo, panel().btnMessenger}) EXPECT_FALSE(b->visible());
}

TEST_F(PanelHoTroScreen, TheContactFetchCarriesTheTokenAndTheAnalyticsEvent) {
    t.logIn();
    // Set before the panel opens, because the analytics event checked at the end is raised during
    // the opening call.
    t.prefs.setInt("LoginFacebook", 1);
    // Holding the answer back keeps the fetch in flight, which is the only moment the loading
    // cover can be seen here.
    t.http.immediate = false;
    panel().OpenPanelHoTro();
    EXPECT_TRUE(t.loading());
    const auto* sent = t.http.last(kContacts);
    // Stops the test before the header checks would go through a null pointer.
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->header(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-42"));
    EXPECT_EQ(sent->header(QStringLiteral("X-localization")), QStringLiteral("en"));
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("OPEN_HOTRO")});
}

// No logIn call is made here, so the app is in its guest state for both taps.
TEST_F(PanelHoTroScreen, AGuestGetsTheLogInPromptFromEitherButtonAndNothingIsSent) {
    t.app().PanelFAQ->Show();
    for (const char* button : {"PanelFAQ/BtnHoTro", "PanelFAQ/BtnEmail"}) {
        t.find(QString::fromLatin1(button))->tap();
        EXPECT_TRUE(t.loginNoticeShown()) << button;
        EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
        EXPECT_EQ(t.find(QStringLiteral("PanelThongBaoLogin/lblBtnmain"))->text(), t.T("LoginHome"));
        // The prompt is dismissed before the next turn. Left open, it would satisfy the check for
        // the second button even if that button did nothing.
        t.find(QStringLiteral("PanelThongBaoLogin/BtnCancel"))->tap();
    }
    // Checked after the loop, so it speaks for both buttons at once.
    EXPECT_TRUE(t.http.sent.empty());
    EXPECT_FALSE(t.loading());
}

// The answer is applied as a whole or not at all: one missing channel also discards the two that
// can be read.
TEST_F(PanelHoTroScreen, AContactListMissingAChannelIsLoggedAndChangesNothing) {
    t.logIn();
    // Seeds values and visible buttons that differ from the coming answer, so a partly applied one
    // would show up as "9" or as a hidden phone button.
    panel().Init(true, QStringLiteral("111"), true, QStringLiteral("222"), true, QStringLiteral("333"));
    // Closed beforehand, so that a panel still hidden afterwards proves the failed fetch did not
    // open it.
    panel().Close();
    t.http.ok(kContacts, R"({"phone":{"status":0,"phone_number":"9"},"zalo":{"status":0,"zalo":"9"}})");
    panel().OpenPanelHoTro();
    EXPECT_FALSE(panel().shown());
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(panel()._sdt, QStringLiteral("111"));
    EXPECT_TRUE(panel().btnSdt->visible());
    // The log line has to name the channel that was missing.
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("messenger")));
}

TEST_F(PanelHoTroScreen, TheEmailButtonEndsWithThePanelShowingTheAddress) {
    t.logIn();
    // The body is a bare JSON string, not an object. The second answer for the same path is an
    // empty string and serves the second open.
    t.http.ok(kEmail, R"("help@matchday.example")", "10");
    t.http.ok(kEmail, R"("")");
    panel().OpenPanelEmail();
    EXPECT_TRUE(panel().shown());
    EXPECT_EQ(panel().lblEmail->text(), QStringLiteral("help@matchday.example"));
    EXPECT_EQ(panel().Urlemail, QStringLiteral("help@matchday.example"));
    EXPECT_FALSE(t.loading());

    // Closing first makes the next shown() check meaningful, as the panel would otherwise still be
    // open from the first fetch.
    panel().Close();
    panel().OpenPanelEmail();
    EXPECT_TRUE(panel().shown());
    // An empty answer must not be handed on to ShowEmail, which would replace the fetched address
    // with the default one.
    EXPECT_EQ(panel().lblEmail->text(), QStringLiteral("help@matchday.example")) << "an empty answer keeps the address";
    EXPECT_EQ(t.http.last(kEmail)->header(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-42"))
        << "unlike the account menu's, this e-mail fetch carries the token";
}

TEST_F(PanelHoTroScreen, StartsWithTheDefaultAddressAndFallsBackToItForAnEmptyOne) {
    EXPECT_EQ(panel().Urlemail, QStringLiteral("support@matchday.example"));
    EXPECT_EQ(panel().lblEmail->text(), QStringLiteral("support@matchday.example"));
    // Moves away from the default first, otherwise the fallback could not be told from a call that
    // changed nothing.
    panel().ShowEmail(QStringLiteral("x@y.vn"));
    panel().ShowEmail(QString());
    EXPECT_EQ(panel().Urlemail, QStringLiteral("support@matchday.example"));
    EXPECT_EQ(panel().lblEmail->text(), QStringLiteral("support@matchday.example"));
}

// The first app only collects the preferences; the second one receives them and is the one under
// test.
TEST(PanelHoTroSettings, ComeFromThePreferencesWithDemoValuesOtherwise) {
    TestApp t;
    t.prefs.setString("contact/email", "care@example.vn");
    t.prefs.setString("contact/zaloLink", "https://chat.example/z/");
    t.prefs.setString("contact/messengerThread", "  555  ");
    TestApp withSettings;
    withSettings.prefs.values = t.prefs.values;
    // The interface is built again once the preferences are in place, so that a panel reading them
    // while it is built sees the new values.
    withSettings.ui = buildInterface(withSettings.platform, withSettings.http.base, QString());
    // Taken after the rebuild, because a reference from before it would belong to the interface
    // just replaced.
    PanelHoTro& p = *withSettings.app().PanelHoTro;
    EXPECT_EQ(p.Urlemail, QStringLiteral("care@example.vn"));
    // The empty Messenger value makes the panel use the configured thread, whose surrounding
    // spaces are trimmed to give 555. The Zalo number loses its space and is appended to the
    // configured prefix.
    p.Init(true, QString(), true, QStringLiteral("0912 345"), true, QString());
    p.OpenZalo();
    p.OpenMessenger();
    EXPECT_EQ(withSettings.device.opened,
              (QStringList{QStringLiteral("https://chat.example/z/0912345"), QStringLiteral("fb-messenger://user-thread/555")}));

    // With no preferences at all, each setting must still have a value. The checks ask for filled
    // fields and an https prefix, not for exact text.
    const ContactSettings demo = ContactSettings::read(FakePrefs{});
    EXPECT_FALSE(demo.email.isEmpty());
    EXPECT_TRUE(demo.zaloPrefix.startsWith(QStringLiteral("https://")));
    EXPECT_FALSE(demo.messengerThread.isEmpty());
}

namespace {
class PanelHoTroOutcome : public ::testing::TestWithParam<OutcomeCase> {};
}  // namespace

// Runs one failing fetch per row and checks that the panel stays closed, the loading cover goes
// away and the expected notice appears.
TEST_P(PanelHoTroOutcome, EndsInTheRightNoticeAndKeepsTheStoredLogInFlag) {
    const auto& c = GetParam();
    TestApp t;
    t.logIn();
    // The stored flag and the app's in-memory IsLogin are separate: after a 401 the latter turns
    // false while the preference must still read 1.
    t.prefs.setInt("IsLogin", 1);
    script(t.http, kContacts, c.outcome);
    t.app().PanelHoTro->OpenPanelHoTro();
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.app().PanelHoTro->shown());
    EXPECT_EQ(t.popupShown(), c.noticeKey != nullptr);
    if (c.noticeKey) EXPECT_EQ(t.popupText(), t.T(c.noticeKey));
    EXPECT_EQ(t.app().IsLogin, !c.loggedOut);
    if (c.loggedOut) EXPECT_TRUE(t.find(QStringLiteral("PanelLogin"))->visible());
    EXPECT_EQ(t.prefs.getInt("IsLogin"), 1);
    // What matters is whether the pointer is null: a non-null logLine asks for at least one debug
    // line, whatever its text.
    if (c.logLine) EXPECT_FALSE(t.log.debugLines.isEmpty());
}

// Http401 is the one row that logs the user out. Http204 ends without any notice, and a network
// error and a timeout share the same one.
INSTANTIATE_TEST_SUITE_P(PanelHoTro, PanelHoTroOutcome,
                         ::testing::Values(OutcomeCase{"ServerFailureCode", Outcome::Refused99, "ServerFull", false, nullptr},
                                           OutcomeCase{"KnownRefusal", Outcome::Refused05, "EmaildFail", false, nullptr},
                                           OutcomeCase{"Http500", Outcome::Http500, "ServerFull", false, nullptr},
                                           OutcomeCase{"Http204", Outcome::Http204, nullptr, false, nullptr},
                                           OutcomeCase{"Http401", Outcome::Http401, "SessionExpired", true, nullptr},
                                           OutcomeCase{"NotJson", Outcome::NotJson, "Unreadable", false, ""},
                                           OutcomeCase{"Error", Outcome::Error, "Disconnect", false, nullptr},
                                           OutcomeCase{"Timeout", Outcome::Timeout, "Disconnect", false, nullptr}),
                         caseName);

namespace {

// A value as the server or a setting may write it, and the link its button opens (empty: nothing opened).
struct LinkCase {
    const char* name;
    // Selects the pair of calls in the switch below: the one that stores the value and the one
    // that opens the link.
    enum { Hotline, Zalo, Messenger, Email } button;
    const char* value;
    const char* opened;
};
class PanelHoTroLinks : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

TEST_P(PanelHoTroLinks, AreBuiltSafelyFromOddValues) {
    const auto& c = GetParam();
    TestApp t;
    PanelHoTro& p = *t.app().PanelHoTro;
    // The table holds Vietnamese letters and full-width digits, so values and expected links are
    // both decoded as UTF-8.
    const QString v = QString::fromUtf8(c.value);
    switch (c.button) {
    case LinkCase::Hotline:
        p.Init(true, v, false, {}, false, {});
        p.GoiHotline();
        break;
    case LinkCase::Zalo:
        p.Init(false, {}, true, v, false, {});
        p.OpenZalo();
        break;
    case LinkCase::Messenger:
        p.Init(false, {}, false, {}, true, v);
        p.OpenMessenger();
        break;
    // The address is not one of Init's channels and enters through ShowEmail instead.
    case LinkCase::Email:
        p.ShowEmail(v);
        p.OpenEmail();
        break;
    }
    // Comparing the whole list also proves that exactly one link was opened.
    if (*c.opened) EXPECT_EQ(t.device.opened, QStringList{QString::fromUtf8(c.opened)});
    else EXPECT_TRUE(t.device.opened.isEmpty()) << t.device.opened.join(' ').toStdString();
}

// Phone and Zalo values are reduced to ASCII digits, the phone also keeping a leading plus:
// "1900+6868" gives 19006868. Digits are gathered from the whole text, so the Zalo value ending in
// "x=1" yields 09121. Messenger ids are percent-encoded rather than stripped, spaces included. A
// bare e-mail address gets a mailto: prefix with "?" and spaces encoded, while mailto: and https:
// values pass unchanged. Other schemes, and text without an "@", open nothing.
INSTANTIATE_TEST_SUITE_P(
    PanelHoTro, PanelHoTroLinks,
    ::testing::Values(
        LinkCase{"HotlineDotsAndSpaces", LinkCase::Hotline, "0123.456 789", "tel://0123456789"},
        LinkCase{"HotlineInternational", LinkCase::Hotline, " +84 (28) 3822-1234 ", "tel://+842838221234"},
        LinkCase{"HotlinePlusInsideDropped", LinkCase::Hotline, "1900+6868", "tel://19006868"},
        LinkCase{"HotlineFullWidthDigits", LinkCase::Hotline, "１９００ ６８６８", "tel://19006868"},
        LinkCase{"HotlineInjection", LinkCase::Hotline, "1900;?call=evil#x", "tel://1900"},
        LinkCase{"HotlineNoDigits", LinkCase::Hotline, "gọi ngay", ""}, LinkCase{"HotlinePlusOnly", LinkCase::Hotline, "+", ""},
        LinkCase{"ZaloDotsAndSpaces", LinkCase::Zalo, "0912.345 678", "https://zalo.me/0912345678"},
        LinkCase{"ZaloPathTricks", LinkCase::Zalo, "0912/../../evil?x=1", "https://zalo.me/09121"},
        LinkCase{"ZaloEmpty", LinkCase::Zalo, "", ""},
        LinkCase{"MessengerEmptyUsesTheFallback", LinkCase::Messenger, "", "fb-messenger://user-thread/100000000000001"},
        LinkCase{"MessengerPlainId", LinkCase::Messenger, "104857600123456", "fb-messenger://user-thread/104857600123456"},
        LinkCase{"MessengerSpacesKeptEncoded", LinkCase::Messenger, " 12 34 ", "fb-messenger://user-thread/%2012%2034%20"},
        LinkCase{"MessengerPlusAndSlash", LinkCase::Messenger, "a+b/c?d#e", "fb-messenger://user-thread/a%2Bb%2Fc%3Fd%23e"},
        LinkCase{"MessengerNonAscii", LinkCase::Messenger, "trợ", "fb-messenger://user-thread/tr%E1%BB%A3"},
        LinkCase{"EmailBareAddress", LinkCase::Email, "support@matchday.example", "mailto:support@matchday.example"},
        LinkCase{"EmailPlusAddress", LinkCase::Email, "dev+help@matchday.example", "mailto:dev+help@matchday.example"},
        LinkCase{"EmailWithSpace", LinkCase::Email, "help desk@matchday.example", "mailto:help%20desk@matchday.example"},
        LinkCase{"EmailNonAscii", LinkCase::Email, "hỗtrợ@matchday.vn", "mailto:h%E1%BB%97tr%E1%BB%A3@matchday.vn"},
        LinkCase{"EmailQueryCharsEscaped", LinkCase::Email, "a@b.vn?cc=x@evil.test", "mailto:a@b.vn%3Fcc=x@evil.test"},
        LinkCase{"EmailMailtoLinkAsGiven", LinkCase::Email, "mailto:help@matchday.example", "mailto:help@matchday.example"},
        LinkCase{"EmailWebAddressAsGiven", LinkCase::Email, "https://matchday.example/support",
                 "https://matchday.example/support"},
        LinkCase{"EmailOtherSchemeRefused", LinkCase::Email, "javascript:alert(1)@x", ""},
        LinkCase{"EmailFileRefused", LinkCase::Email, "file:///etc/passwd", ""},
        LinkCase{"EmailNotAnAddress", LinkCase::Email, "call us", ""}),
    [](const auto& info) { return info.param.name; });

// No address was set, so the link opened is built from the default one.
TEST_F(PanelHoTroScreen, OpenEmailWritesItsDebugLine) {
    panel().OpenEmail();
    EXPECT_TRUE(t.log.debugLines.contains(QStringLiteral("open Email")));
    EXPECT_EQ(lastOpened(), QStringLiteral("mailto:support@matchday.example"));
}

TEST_F(PanelHoTroScreen, TheButtonsAndDriverOperationsRunTheirActions) {
    panel().Show();
    panel().Init(true, QStringLiteral("1900 1234"), true, QStringLiteral("0912"), true, QStringLiteral("77"));
    // Tapping through the widget paths checks that each button is wired to its action, which
    // calling the methods directly would not.
    t.find(QStringLiteral("PanelHoTro/btnSdt"))->tap();
    t.find(QStringLiteral("PanelHoTro/btnZalo"))->tap();
    t.find(QStringLiteral("PanelHoTro/btnMessenger"))->tap();
    t.find(QStringLiteral("PanelHoTro/BtnEmail"))->tap();
    EXPECT_EQ(t.device.opened,
              (QStringList{QStringLiteral("tel://19001234"), QStringLiteral("https://zalo.me/0912"),
                           QStringLiteral("fb-messenger://user-thread/77"), QStringLiteral("mailto:support@matchday.example")}));
    // The driver passes Init's six arguments as a JSON array in the same order. Only Zalo is on,
    // so the background has to shrink from the three-button height to the one-button height.
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelHoTro.Init"), Json::array({false, "", true, "1", false, ""})));
    EXPECT_EQ(height(), PanelHoTro::kHeightOne);
    t.find(QStringLiteral("PanelHoTro/BtnClose"))->tap();
    EXPECT_FALSE(panel().shown());
}
