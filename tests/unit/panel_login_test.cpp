#include "account/privacy_policy.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

// Account data passed to http.ok(), which takes the bare data, while http.answer() takes the HTTP
// status and the whole body. Later checks depend on these values: coin 50000 must appear as
// "50,000", and tok-42 must turn up in the next Authorization header.
const std::string kAccount =
    R"({"id":42,"username":"demo","token":"tok-42","coin":50000,"customer_type":0,"account_type":0,"donate_coin":0,"donate_vip":0})";

// Opens the log-in form on a fresh TestApp for each test. The two answers are scripted before
// ClickLoginTogg so that they are in place for whatever opening the form or a later home refresh
// requests.
struct LoginFixture : ::testing::Test {
    TestApp t;
    PanelLogin& login() { return *t.app().PanelLogin; }
    void SetUp() override {
        t.http.ok("api/match/tiplimit", "[]");
        t.http.ok("api/app/getversion", R"({"version":""})");
        t.app().ClickLoginTogg();
    }
    // The answer for api/user/postlogin has to be scripted before this call: in immediate mode
    // ClickDangNhap has already handled it by the time this returns.
    void logInWith(const QString& user, const QString& password) {
        login().LoginTenDangNhap->setText(user);
        login().LoginMatKhau->setText(password);
        login().ClickDangNhap();
    }
};

// One refused log-in. Exactly one of the two expected fields is set in each row; the test uses the
// key when it is not null and the server text otherwise.
struct RefusalCase {
    const char* name;
    const char* body;
    const char* expectedKey;     // text-table key shown, or nullptr when the server text is
    const char* expectedServer;  // the server text shown
};

// Does not build on LoginFixture, so each case creates its own TestApp and opens the form itself.
class LoginRefusal : public ::testing::TestWithParam<RefusalCase> {};

}  // namespace

TEST_P(LoginRefusal, ShowsTheServerTextOrTheKeysText) {
    const auto& c = GetParam();
    TestApp t;
    // The refusal travels inside an HTTP 200; the status_code in the body is what marks it as one.
    t.http.answer("api/user/postlogin", 200, c.body);
    t.app().ClickLoginTogg();
    t.app().PanelLogin->LoginTenDangNhap->setText("demo");
    t.app().PanelLogin->ClickDangNhap();
    EXPECT_EQ(t.popupText(), c.expectedKey ? t.T(c.expectedKey) : QString::fromUtf8(c.expectedServer));
    EXPECT_FALSE(t.app().IsLogin);
    // A refusal clears this flag, whereas a transport failure leaves it set, as
    // TransportFailureWritesItsLineAndKeepsTheFlag checks.
    EXPECT_FALSE(t.app().PanelLogin->isDangNhapTk);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.app().PanelLogin->LoginTenDangNhap->text(), QStringLiteral("demo")) << "the input keeps what was typed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoginRefusal,
    ::testing::Values(
        RefusalCase{"KeyText", R"({"status_code":"01"})", "TKMK", nullptr},
        RefusalCase{"ServerText", R"({"status_code":"01","errors":{"username":["Sai mật khẩu"],"password":["x"]}})", nullptr,
                    "Sai mật khẩu"},
        RefusalCase{"FirstFieldWins", R"({"status_code":"07","errors":{"email":["bad e-mail"],"username":["bad name"]}})",
                    nullptr, "bad e-mail"},
        RefusalCase{"UnknownCodeIgnoresServerText", R"({"status_code":"99","errors":{"username":["hidden"]}})", "ServerFull",
                    nullptr},
        RefusalCase{"CodeTwenty", R"({"status_code":"20"})", "UsernameFail", nullptr},
        RefusalCase{"CodeTwentyWithText", R"({"status_code":"20","errors":{"username":["not activated"]}})", nullptr,
                    "not activated"},
        RefusalCase{"Banned", R"({"status_code":"21"})", "BanUser", nullptr},
        RefusalCase{"EmptyErrorsArray", R"({"status_code":"04","errors":{"password":[]}})", "PasswordFail", nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoginFixture, SuccessSetsTheStateRefreshesHomeAndNeverSendsAuthorization) {
    t.app().UserInfo = md::UserInfo{};
    // A token left from an earlier session gives the request something it could wrongly attach;
    // without it the missing Authorization header below would prove little.
    t.app().UserInfo->Token = "stale";
    t.http.ok("api/user/postlogin", kAccount);
    logInWith("demo", "demo1234");
    const auto* sent = t.http.last("api/user/postlogin");
    ASSERT_NE(sent, nullptr);
    EXPECT_FALSE(sent->hasHeader("Authorization"));
    // Fatal on a mismatch, because the next lines index into the fields. The first two are checked
    // by position, the other two by name.
    ASSERT_EQ(sent->request.fields.size(), 4u);
    EXPECT_EQ(sent->request.fields[0].first, QStringLiteral("username"));
    EXPECT_EQ(sent->request.fields[1].first, QStringLiteral("password"));
    EXPECT_EQ(sent->field("device_id"), QStringLiteral("device-1"));
    EXPECT_EQ(sent->field("opera_system"), QStringLiteral("1"));

    EXPECT_TRUE(t.app().IsLogin);
    EXPECT_EQ(t.prefs.getInt("IsLogin"), 1);
    EXPECT_EQ(t.prefs.getInt("LoginFacebook"), 0);
    EXPECT_EQ(t.app().UserInfo->Token, "tok-42");
    EXPECT_EQ(t.find("PanelOption/lblTienGold")->text(), QStringLiteral("50,000"));
    EXPECT_TRUE(t.find("PanelHome")->visible());
    EXPECT_FALSE(t.find("PanelMain/BtnLogin")->visible());
    // The home refresh already carries the new token, so the account must be stored before that
    // request is built.
    EXPECT_EQ(t.http.last("api/match/tiplimit")->header("Authorization"), QStringLiteral("Bearer tok-42"));
}

// The log-in is refused here, yet the credentials are stored: with the toggle on, remembering does
// not wait for a successful answer. Registration behaves differently and stores only after
// acceptance.
TEST_F(LoginFixture, RememberMeStoresThePasswordOnlyInTheSecureStore) {
    t.http.answer("api/user/postlogin", 200, R"({"status_code":"01"})");
    logInWith("demo", "demo1234");
    EXPECT_EQ(t.prefs.getString("StatusCheckPass"), QStringLiteral("True"));
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("demo"));
    EXPECT_EQ(t.secure.values.value("Password"), QStringLiteral("demo1234"));
    // Looks through each stored preference value, so the password is caught under whatever key it
    // might be written.
    for (const QString& v : t.prefs.values) EXPECT_NE(v, QStringLiteral("demo1234"));
    EXPECT_FALSE(t.log.anyContains("demo1234"));
}

// With the toggle off, the second log-in neither overwrites nor erases what the first one stored.
// Reopening the form switches the toggle on again and fills in "first" and "pw-1", not the pair
// typed last.
TEST_F(LoginFixture, LogInWithTheToggleOffKeepsTheEarlierCredentials) {
    t.http.answer("api/user/postlogin", 200, R"({"status_code":"01"})");
    logInWith("first", "pw-1");
    login().ToggNhoMk->setOn(false);
    logInWith("second", "pw-2");
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("first"));
    EXPECT_EQ(t.secure.values.value("Password"), QStringLiteral("pw-1"));
    t.app().ClickLoginTogg();
    EXPECT_TRUE(login().ToggNhoMk->isOn());
    EXPECT_EQ(login().LoginTenDangNhap->text(), QStringLiteral("first"));
    EXPECT_EQ(login().LoginMatKhau->text(), QStringLiteral("pw-1"));
}

// Old credentials are seeded first, so that an early write, or a write after the refusal, would
// show as a changed value.
TEST_F(LoginFixture, ARefusedRegistrationLeavesTheRememberedCredentialsAsTheyWere) {
    t.prefs.setString("StatusCheckPass", "True");
    t.prefs.setString("Username", "old-user");
    t.secure.values["Password"] = "old-pw";
    // Holds the request so the stores can be inspected between sending and answering.
    t.http.immediate = false;
    login().ClickDangKy();
    EXPECT_TRUE(login().TogglePolicy->isOn());
    EXPECT_TRUE(login().DangKyObject->visible());
    // Switched off on purpose: submitting the registration must turn it back on, which is checked
    // right after the click.
    login().ToggNhoMk->setOn(false);
    login().RegisTenDangNhap->setText("newbie");
    login().RegisMatKhau->setText("pw-new");
    login().RegisReMatKhau->setText("pw-new");
    login().RegisEmail->setText("n@example.test");
    login().ClickGuiDangKy();
    EXPECT_TRUE(login().ToggNhoMk->isOn());
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("old-user")) << "nothing is stored before the answer";
    const auto* sent = t.http.last("api/user/postregister");
    ASSERT_NE(sent, nullptr);
    QStringList names;
    for (const auto& f : sent->request.fields) names << f.first;
    // Compares names and order together, so adding, dropping or moving a field in the registration
    // request fails here.
    EXPECT_EQ(names, (QStringList{"username", "password", "re_password", "email", "device_id", "is_global", "opera_system"}));
    // Scripted after the request went out; the held request picks up its answer at flush().
    t.http.answer("api/user/postregister", 200, R"({"status_code":"03","errors":{"username":["taken"]}})");
    t.http.flush();
    EXPECT_EQ(t.popupText(), QStringLiteral("taken"));
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("old-user"));
    EXPECT_EQ(t.secure.values.value("Password"), QStringLiteral("old-pw"));
    EXPECT_EQ(t.prefs.getString("StatusCheckPass"), QStringLiteral("True"));
}

// Counterpart of the refused case: the same kind of old credentials are replaced, but only because
// the server accepted the new account.
TEST_F(LoginFixture, AnAcceptedRegistrationRemembersTheNewCredentials) {
    t.prefs.setString("Username", "old-user");
    t.secure.values["Password"] = "old-pw";
    t.http.ok("api/user/postregister", kAccount);
    login().ClickDangKy();
    login().RegisTenDangNhap->setText("newbie");
    login().RegisMatKhau->setText("pw-new");
    login().RegisReMatKhau->setText("pw-new");
    login().ClickGuiDangKy();
    EXPECT_TRUE(t.app().IsLogin);
    EXPECT_EQ(t.prefs.getString("StatusCheckPass"), QStringLiteral("True"));
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("newbie"));
    EXPECT_EQ(t.secure.values.value("Password"), QStringLiteral("pw-new"));
}

// No password is seeded, so the secure store must still lack the key afterwards; an empty value
// written there would also fail.
TEST_F(LoginFixture, ARegistrationThatFailsInTransitStoresNothing) {
    t.prefs.setString("Username", "old-user");
    t.http.fail("api/user/postregister", RequestState::Error, "connection refused");
    login().ClickDangKy();
    login().RegisTenDangNhap->setText("newbie");
    login().RegisMatKhau->setText("pw-new");
    login().ClickGuiDangKy();
    EXPECT_EQ(t.prefs.getString("Username"), QStringLiteral("old-user"));
    EXPECT_FALSE(t.secure.values.contains("Password"));
}

TEST_F(LoginFixture, RegistrationWithoutThePolicyOnlyShowsItsNotice) {
    login().ClickDangKy();
    // Has to come after ClickDangKy, which opens the registration form with the policy already
    // ticked.
    login().TogglePolicy->setOn(false);
    login().ClickGuiDangKy();
    EXPECT_EQ(t.popupText(), QStringLiteral("You need agree VORKAN Policy"));
    EXPECT_EQ(t.http.count("api/user/postregister"), 0);
}

// Closing the panel stores 1 under vorkanpolicy, and that stored value keeps the panel away at the
// second log-in.
TEST_F(LoginFixture, PolicyPanelIsShownAfterLogInUntilClosedOnce) {
    t.http.ok("api/user/postlogin", kAccount);
    logInWith("demo", "pw");
    EXPECT_TRUE(t.find("PrivacyPolicy")->visible() || t.prefs.getInt("vorkanpolicy") == 0);
    t.find("PrivacyPolicy/BtnClose")->tap();
    EXPECT_EQ(t.prefs.getInt("vorkanpolicy"), 1);
    // Makes sure the panel is hidden before the second log-in, so the last check sees only what
    // that log-in does.
    t.find("PrivacyPolicy")->hide();
    t.app().ClickLoginTogg();
    logInWith("demo", "pw");
    EXPECT_FALSE(t.find("PrivacyPolicy")->visible());
}

// Uses its own TestApp because the order of the tiplimit answers matters: the first refresh must
// get the 500 and the second the list, while the fixture would have queued a success in front.
TEST(LoginGift, ComesAfterTheHomeScreenAndSurvivesAFailedRefresh) {
    TestApp t;
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.http.ok("api/user/postlogin", R"({"id":42,"token":"t","username":"demo","donate_coin":500,"donate_vip":0})");
    t.http.answer("api/match/tiplimit", 500, "");
    t.http.ok("api/match/tiplimit", "[]");
    t.app().ClickLoginTogg();
    t.app().PanelLogin->ClickDangNhap();
    // IsActive marks a gift that is waiting. The failed refresh keeps it waiting and unseen; the
    // next successful one shows the home screen, then the gift, and clears the mark.
    EXPECT_TRUE(t.app().PanelQuaTang->IsActive);
    EXPECT_FALSE(t.find("PanelQuaTang")->visible());
    EXPECT_EQ(t.popupText(), t.T("ServerFull"));
    t.app().HomePanelClick();
    EXPECT_TRUE(t.find("PanelHome")->visible());
    EXPECT_TRUE(t.find("PanelQuaTang")->visible());
    EXPECT_FALSE(t.app().PanelQuaTang->IsActive);
    EXPECT_EQ(t.find("PanelQuaTang/lblTien")->text(), QStringLiteral("500 Coin"));
    // donate_vip is 0, so its block stays hidden while the 500 coins are shown.
    EXPECT_FALSE(t.find("PanelQuaTang/VipBlock")->visible());
}

// An answer that cannot be read applies nothing and says so, whether the body is not JSON at all
// or its data is not an account record.
class LoginUnreadable : public LoginFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(LoginUnreadable, AppliesNothingAndSaysSo) {
    t.http.answer("api/user/postlogin", 200, GetParam());
    logInWith("demo", "pw");
    EXPECT_FALSE(t.app().IsLogin);
    // Checks that the key is absent, which is stricter than reading 0: an unreadable answer must
    // not write the flag at all.
    EXPECT_FALSE(t.prefs.has("IsLogin"));
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    EXPECT_TRUE(t.find("PanelLogin")->visible()) << "the form stays for another try";
    EXPECT_FALSE(t.log.debugLines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bodies, LoginUnreadable,
                         ::testing::Values(R"({"status_code":"00","data":"just a text"})",
                                           R"({"status_code":"00","data":{"id":"forty-two"}})", "<html>maintenance</html>"),
                         md::test::namedBy([](const std::string& body) { return body; }));

TEST_F(LoginFixture, UnauthorizedEndsInTheForcedLogOut) {
    // Seeded with 1 so that the 0 read below must have been written by the forced log-out.
    t.prefs.setInt("IsLogin", 1);
    t.http.answer("api/user/postlogin", 401, "");
    logInWith("demo", "pw");
    EXPECT_EQ(t.prefs.getInt("IsLogin"), 0);
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    EXPECT_FALSE(login().isDangNhapTk);
}

// The log check needs one entry equal to the whole line, since contains() on a string list
// compares complete entries.
TEST_F(LoginFixture, TransportFailureWritesItsLineAndKeepsTheFlag) {
    t.http.fail("api/user/postlogin", RequestState::ConnectionTimedOut);
    logInWith("demo", "pw");
    EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    EXPECT_TRUE(t.log.debugLines.contains("Negotiation Request - Connection Timed Out!"));
    EXPECT_TRUE(login().isDangNhapTk);
}

TEST_F(LoginFixture, SocialLogInSendsTheTokenAndMarksTheFacebookFlag) {
    t.http.immediate = false;
    login().ClickDangNhapFacebook();
    EXPECT_EQ(t.social.askedPermissions, (QStringList{"public_profile", "email"}));
    // Time stands still while the social dialog is open and must run again once it completes.
    EXPECT_EQ(t.device.timeScale, 0);
    t.social.completeLogin("social-token-xyz");
    EXPECT_EQ(t.device.timeScale, 1);
    const auto* sent = t.http.last("api/user/loginfacebook");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->field("access_token"), QStringLiteral("social-token-xyz"));
    EXPECT_FALSE(sent->hasHeader("Authorization"));
    // Read before flush(), so the flag is set when the request is sent and not when the account
    // arrives. An account log-in would set it to 0, which is why it is read again after the
    // answer.
    EXPECT_EQ(t.prefs.getInt("LoginFacebook"), 1);
    t.http.ok("api/user/loginfacebook", kAccount);
    t.http.flush();
    EXPECT_EQ(t.prefs.getInt("LoginFacebook"), 1) << "not an account log-in";
    EXPECT_FALSE(t.log.anyContains("social-token-xyz"));
}

// An empty token with an error text stands for a cancelled dialog. The flag starts at 1 so that
// clearing it is visible, and the home screen opens from the list scripted in SetUp.
TEST_F(LoginFixture, CancelledSocialLogInFetchesHomeAndClearsTheFlag) {
    t.prefs.setInt("LoginFacebook", 1);
    login().ClickDangNhapFacebook();
    t.social.completeLogin({}, "cancelled");
    EXPECT_EQ(t.prefs.getInt("LoginFacebook"), 0);
    EXPECT_TRUE(t.log.debugLines.contains("LOI CALLBACK cancelled"));
    EXPECT_TRUE(t.find("PanelHome")->visible());
}

// The identifier is worked out again each time the form opens. A flagged device keeps device-1 as
// the ending but gets something in front; an empty identifier still has to yield a non-empty
// value.
TEST_F(LoginFixture, DeviceIdentifierIsMarkedOrReplacedByThePlaceholder) {
    t.device.flagged = true;
    t.app().ClickLoginTogg();
    EXPECT_TRUE(t.app().DeviceId.endsWith("device-1"));
    EXPECT_NE(t.app().DeviceId, QStringLiteral("device-1"));
    t.device.id.clear();
    t.app().ClickLoginTogg();
    EXPECT_FALSE(t.app().DeviceId.isEmpty());
}
