/*
 * Checks the profile panel against the account record held by the app. Init() takes a decoded
 * answer and fills the labels, inputs and toggles, while the held record takes over just the
 * balance and VIP expiry. Edit() and the single-field methods switch widgets between viewing and
 * editing, and UpdateThongTin() sends what the inputs show as a PUT. A successful answer goes back
 * through the same display path into view mode; a failed one must leave the typed text alone. Most
 * tests share a fixture with a logged-in user whose stored details differ from the answers.
 */
#include "account/panel_profile.h"
#include "account/panel_option.h"
#include "fakes/fake_platform.h"
#include "history/panel_lich_su.h"
#include "unit/account_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::account_test;

namespace {

// Builds the record from JSON, so a test spells out just the fields it is about and the decoder
// supplies the rest. Null values pass through the same way as in a real answer.
md::UserInfo account(const std::string& json) { return decodeRecord<md::UserInfo>(Json::parse(json)); }

// A logged-in user whose profile is open in view mode.
struct PanelProfileView : ::testing::Test {
    TestApp t;
    PanelProfile& p() { return *t.app().PanelProfile; }
    void SetUp() override {
        t.prefs.setInt("IsLogin", 1);
        t.prefs.setInt("LoginFacebook", 1);
        t.logIn();
        // These details differ from those in the answers on purpose: if Init() copied too much
        // into the held record, the old values would be gone and the check would fail.
        auto& held = *t.app().UserInfo;
        held.Email = "login@x.test";
        held.PhoneNumber = "0900000000";
        held.DateOfBirth = "1980-01-01";
        held.Gender = 2;
    }
    void init(const std::string& json) { p().Init(account(json)); }
    // Returns the form fields of the latest request for user 42, or an empty list if there was
    // none. Check the size before indexing into the result.
    NameValues sent() const {
        const auto* r = t.http.last("api/user/42");
        return r ? r->request.fields : NameValues{};
    }
};

TEST_F(PanelProfileView, InitCopiesOnlyTheBalanceAndVipExpiryIntoTheHeldRecord) {
    // Nearly every field here disagrees with the held record, which makes each unwanted copy
    // visible. The token matters most: if "answer-token" replaced "tok-42", later requests would
    // be sent with a different token.
    init(R"({"id":42,"username":"other","email":"new@x.test","phone_number":"0911111111","date_of_birth":"1990-05-20",
             "gender":1,"coin":777,"time_expire_vip":"2030-01-01 00:00:00","token":"answer-token","customer_type":1})");
    const auto& held = *t.app().UserInfo;
    EXPECT_EQ(held.Coin, 777);
    EXPECT_EQ(held.TimeExpireVip, "2030-01-01 00:00:00");
    EXPECT_EQ(held.Token, "tok-42");
    EXPECT_EQ(held.Username, "demo");
    EXPECT_EQ(held.Email, "login@x.test");
    EXPECT_EQ(held.PhoneNumber, "0900000000");
    EXPECT_EQ(held.DateOfBirth, "1980-01-01");
    EXPECT_EQ(held.Gender, 2);
    EXPECT_EQ(held.CustomerType, 0);
    // The menu and history headers follow the held record.
    EXPECT_EQ(t.app().PanelOption->lblTienGold->text(), QStringLiteral("777"));
    EXPECT_EQ(t.app().PanelLichSu->lblGold->text(), QStringLiteral("777"));
}

TEST_F(PanelProfileView, ShowsTheAnswersAccount) {
    // The id is 7 while the logged-in user is 42, so the labels must come from the answer and not
    // from the held record. The name keeps its leading blanks on the label, but the initial skips
    // them: "  zed" gives "Z". The date turns from 1990-05-20 into 20/05/1990.
    init(R"({"id":7,"username":"  zed","coin":0,"date_of_birth":"1990-05-20","phone_number":"0912","email":"z@x.test",
             "customer_color":"#00FF00"})");
    EXPECT_EQ(p().lblUsername->text(), QStringLiteral("  zed"));
    EXPECT_EQ(p().lblTenRutGon->text(), QStringLiteral("Z"));
    EXPECT_EQ(p().lblId->text(), QStringLiteral("7"));
    EXPECT_EQ(p().lblGold->text(), QStringLiteral("0"));
    EXPECT_EQ(p().Datebirth->text(), QStringLiteral("20/05/1990"));
    EXPECT_EQ(p().InputNgaySinh->text(), QStringLiteral("20/05/1990")) << "the input edits what the label shows";
    EXPECT_EQ(p().lblSdt->text(), QStringLiteral("0912"));
    EXPECT_EQ(p().lblEmail->text(), QStringLiteral("z@x.test"));
    EXPECT_EQ(p().txtAvatar->color(), QColor(0, 255, 0));
}

TEST_F(PanelProfileView, AFirstAndLastNameAccountTakesTheInitialOfTheJoinedNames) {
    // The names are joined with one blank, giving " van Nguyen", and the initial is taken from the
    // joined text.
    init(R"({"id":7,"username":"u","account_type":1,"first_name":" van","last_name":"Nguyen"})");
    EXPECT_EQ(p().lblUsername->text(), QStringLiteral(" van Nguyen"));
    EXPECT_EQ(p().lblTenRutGon->text(), QStringLiteral("V"));
    // With both names empty the joined text is blank, so there is no initial. It does not fall
    // back to the user name "u".
    init(R"({"id":7,"username":"u","account_type":1,"first_name":"","last_name":""})");
    EXPECT_EQ(p().lblTenRutGon->text(), QString());
}

TEST_F(PanelProfileView, ABirthDateIsEmptiedByTheNextAccountWithoutOne) {
    init(R"({"id":42,"date_of_birth":"1990-05-20"})");
    // A null date must clear the label; skipping the field would leave the previous account's
    // birth date on screen.
    init(R"({"id":42,"date_of_birth":null})");
    EXPECT_EQ(p().Datebirth->text(), QString());
}

struct GenderCase {
    const char* name;
    int gender;
    bool male, female;
    const char* label;
    // The gender as sent in the form, where fields are text.
    const char* sent;
};

// Combines the logged-in fixture with a parameter. WithParamInterface is used because the fixture
// already derives from ::testing::Test, and TestWithParam would bring in a second copy of it.
class PanelProfileGender : public PanelProfileView, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(PanelProfileGender, ShowsTheTogglesAndSendsThemBackUnchanged) {
    const auto& c = GetParam();
    init(R"({"id":42,"gender":1})");  // a previous account leaves nothing behind
    init(R"({"id":42,"gender":)" + std::to_string(c.gender) + "}");
    EXPECT_EQ(p().Male->isOn(), c.male);
    EXPECT_EQ(p().Female->isOn(), c.female);
    EXPECT_EQ(p().Gender->text(), QString::fromLatin1(c.label));
    t.http.immediate = false;
    p().UpdateThongTin();
    // Stops the test before the index below if no request went out. Position 1 is the gender,
    // after the email.
    ASSERT_EQ(sent().size(), 4u);
    EXPECT_EQ(sent()[1].second, QString::fromLatin1(c.sent));
}

// A value outside 1 and 2 is treated as unset: for 7 both toggles stay off, the label is empty and
// "0" is sent, not 7.
INSTANTIATE_TEST_SUITE_P(PanelProfile, PanelProfileGender,
                         ::testing::Values(GenderCase{"Unset", 0, false, false, "", "0"},
                                           GenderCase{"Male", 1, true, false, "Male", "1"},
                                           GenderCase{"Female", 2, false, true, "Female", "2"},
                                           GenderCase{"Unknown", 7, false, false, "", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelProfileView, TheUpdateIsAPutWithItsFourFieldsInOrder) {
    init(R"({"id":42,"email":"z@x.test","gender":2,"date_of_birth":"1990-05-20"})");
    t.http.immediate = false;
    p().UpdateThongTin();
    const auto* r = t.http.last("api/user/42");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->request.method, HttpMethod::Put);
    EXPECT_EQ(r->request.url, t.http.base + "api/user/42");
    EXPECT_EQ(r->header("Authorization"), QStringLiteral("Bearer tok-42"));
    EXPECT_EQ(r->header("X-localization"), QStringLiteral("en"));
    // The whole list is compared, so the order of the fields counts as well. The date goes out in
    // the day-first form shown on screen, not in the form it was received in, and a phone number
    // missing from the answer is sent as an empty string.
    const NameValues expected{{"email", "z@x.test"}, {"gender", "2"}, {"phone_number", ""}, {"date_of_birth", "20/05/1990"}};
    EXPECT_EQ(r->request.fields, expected);
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(t.social.events.contains("Update_User_Info"));
}

TEST_F(PanelProfileView, WhatTheUserEditsIsWhatIsSent) {
    init(R"({"id":42,"gender":0})");
    // Inputs and toggles are disabled in view mode, so editing has to be turned on before anything
    // is typed or tapped.
    p().Edit();
    p().InputSdt->type("0987 654 321");
    p().InputEmail->type("me@x.test");
    p().InputNgaySinh->type("02/03/2001");
    // Tapping the toggle updates the label and the value sent, with no separate save of the
    // choice. The phone number keeps its blanks on the way out.
    p().Female->tap();
    EXPECT_EQ(p().Gender->text(), QStringLiteral("Female"));
    t.http.immediate = false;
    p().UpdateThongTin();
    const NameValues expected{
        {"email", "me@x.test"}, {"gender", "2"}, {"phone_number", "0987 654 321"}, {"date_of_birth", "02/03/2001"}};
    EXPECT_EQ(sent(), expected);
}

TEST_F(PanelProfileView, WithoutAnAccountTheSaveSendsNothing) {
    init(R"({"id":42})");
    // The profile stays filled while the account behind it is taken away, as after a log-out. The
    // save then has no user to send for and must end in the log-in prompt.
    t.app().UserInfo.reset();
    t.app().IsLogin = false;
    p().UpdateThongTin();
    EXPECT_EQ(t.http.count("api/user/"), 0);
    EXPECT_TRUE(t.loginNoticeShown());
}

// --- Modes --------------------------------------------------------------------------------------

void expectMode(PanelProfile& p, bool edit) {
    // Inputs and toggles follow the mode through their enabled state, while the two button rows
    // swap visibility: one is shown in view mode, the other in edit mode. The widget name is added
    // to each message because the loops would otherwise not say which one failed.
    for (Widget* w : {p.InputNgaySinh, p.InputGioiTinh, p.InputSdt, p.InputEmail, p.Male, p.Female})
        EXPECT_EQ(w->enabled(), edit) << w->name().toStdString();
    for (Widget* w : {p.BtnNgaySinh, p.BtnGioiTinh, p.BtnSdt, p.BtnEmail})
        EXPECT_EQ(w->visible(), !edit) << w->name().toStdString();
    for (Widget* w : {p.BtnChangeNgaySinh, p.BtnChangeGioiTinh, p.BtnChangeSdt, p.BtnChangeEmail})
        EXPECT_EQ(w->visible(), edit) << w->name().toStdString();
}

TEST_F(PanelProfileView, EditTurnsEverythingOnAndFocusesTheBirthDateAndInitReturnsToView) {
    init(R"({"id":42})");
    expectMode(p(), false);
    p().Edit();
    expectMode(p(), true);
    EXPECT_TRUE(p().InputNgaySinh->focused());
    EXPECT_FALSE(p().InputSdt->focused());
    // Init() is also the way out of editing: it disables the inputs, restores the buttons and
    // drops the focus, whatever mode the panel was in.
    init(R"({"id":42})");
    expectMode(p(), false);
    EXPECT_FALSE(p().InputNgaySinh->focused());
}

struct FieldCase {
    const char* name;
    void (PanelProfile::*edit)();
    // Widget names rather than pointers, because the panel does not exist yet when the table is
    // built. The test resolves them under "PanelProfile/".
    const char* input;
    const char* btn;
    const char* btnChange;
};

class PanelProfileFieldEdit : public PanelProfileView, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(PanelProfileFieldEdit, MakesOnlyItsOwnFieldEditable) {
    const auto& c = GetParam();
    init(R"({"id":42})");
    p().BtnChangeSdt->show();  // whatever was shown before
    (p().*c.edit)();
    // Exactly one of the four inputs matches the row's name, so this checks both that the chosen
    // field is opened and that the other three stay locked and unfocused.
    for (Widget* w : {p().InputNgaySinh, p().InputGioiTinh, p().InputSdt, p().InputEmail}) {
        const bool own = w->name() == QLatin1String(c.input);
        EXPECT_EQ(w->enabled(), own) << w->name().toStdString();
        EXPECT_EQ(w->focused(), own) << w->name().toStdString();
    }
    // The opposite of full edit mode: here the field's plain button stays visible and its change
    // button is hidden, even if it was shown before.
    EXPECT_TRUE(t.find(QStringLiteral("PanelProfile/") + c.btn)->visible());
    EXPECT_FALSE(t.find(QStringLiteral("PanelProfile/") + c.btnChange)->visible());
    // The gender has toggles besides its input, so they must be enabled with that field and stay
    // off for the other three.
    const bool gender = QLatin1String(c.input) == QLatin1String("InputGioiTinh");
    EXPECT_EQ(p().Male->enabled(), gender);
}

INSTANTIATE_TEST_SUITE_P(
    PanelProfile, PanelProfileFieldEdit,
    ::testing::Values(FieldCase{"BirthDate", &PanelProfile::ClickEditNgaySinh, "InputNgaySinh", "BtnNgaySinh",
                                "BtnChangeNgaySinh"},
                      FieldCase{"Gender", &PanelProfile::ClickEditGioiTinh, "InputGioiTinh", "BtnGioiTinh", "BtnChangeGioiTinh"},
                      FieldCase{"Phone", &PanelProfile::ClickEditSdt, "InputSdt", "BtnSdt", "BtnChangeSdt"},
                      FieldCase{"Email", &PanelProfile::ClickEditEmail, "InputEmail", "BtnEmail", "BtnChangeEmail"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Status row ---------------------------------------------------------------------------------

TEST_F(PanelProfileView, ARunningVipPeriodSplitsTheStatusRow) {
    t.time.setZone(QTimeZone(7 * 3600));
    // The test clock stands at 12:00 UTC on 1 March, which is 19:00 at UTC+7, so this period has
    // about half a day left. The subscription date lies years ahead and its widgets must still
    // stay hidden.
    init(R"({"id":42,"coin":5,"time_expire_vip":"2024-03-02 08:30:00","time_expire_sub":"2030-01-01 00:00:00"})");
    // With a VIP period the balance moves left to x = -20 and is right-aligned against the divider
    // at 0, leaving x = 63 for the expiry. All three share one height.
    EXPECT_EQ(p().goTien->pos(), QVector3D(-20, -121, 0));
    EXPECT_EQ(p().gach1->pos(), QVector3D(0, -121, 0));
    EXPECT_EQ(p().goVip->pos(), QVector3D(63, -121, 0));
    EXPECT_EQ(p().goTien->w("lblGold")->alignment(), int(Qt::AlignRight));
    EXPECT_EQ(p().goVip->w("lblVip")->text(), QStringLiteral("08:30 02/03/2024"));
    for (Widget* w : {p().goTien, p().gach1, p().goVip, p().spriteVip}) EXPECT_TRUE(w->visible()) << w->name().toStdString();
    for (Widget* w : {p().goSub, p().gach2, p().spriteSub}) EXPECT_FALSE(w->visible()) << w->name().toStdString();
}

TEST_F(PanelProfileView, WithoutAVipPeriodTheBalanceSitsCentredAlone) {
    // A running period is shown first, so the row is split before the expired one arrives.
    // Positions or widgets left over from it would then be noticed.
    init(R"({"id":42,"time_expire_vip":"2024-03-02 08:30:00"})");
    // One minute past the end (12:00 UTC is 19:00 at UTC+7).
    init(R"({"id":42,"coin":5,"time_expire_vip":"2024-03-01 18:59:00"})");
    // Alone in the row, the balance goes back to x = 12 and to centred text; both have to be
    // reset, not just the hidden widgets.
    EXPECT_EQ(p().goTien->pos(), QVector3D(12, -121, 0));
    EXPECT_EQ(p().goTien->w("lblGold")->alignment(), int(Qt::AlignHCenter));
    EXPECT_TRUE(p().goTien->visible());
    for (Widget* w : {p().gach1, p().goVip, p().spriteVip, p().goSub, p().gach2, p().spriteSub})
        EXPECT_FALSE(w->visible()) << w->name().toStdString();
}

// --- Save answers -------------------------------------------------------------------------------

TEST_F(PanelProfileView, ASavedProfileIsShownAgainFromTheAnswerInViewMode) {
    init(R"({"id":42,"phone_number":"0900000000"})");
    p().Edit();
    p().InputSdt->type("0911222333");
    // The answer differs from the typed data in email and balance, so the checks can tell that the
    // panel was refilled from the reply. The held record again takes the balance but keeps its own
    // phone number and token.
    t.http.ok("api/user/42", R"({"id":42,"phone_number":"0911222333","coin":900,"token":"fresh-token","email":"a@x.test"})");
    p().UpdateThongTin();
    EXPECT_TRUE(p().panel()->visible());
    EXPECT_FALSE(t.loading());
    expectMode(p(), false);
    EXPECT_EQ(p().lblSdt->text(), QStringLiteral("0911222333"));
    EXPECT_EQ(p().lblEmail->text(), QStringLiteral("a@x.test"));
    EXPECT_EQ(t.app().UserInfo->Coin, 900);
    EXPECT_EQ(t.app().UserInfo->PhoneNumber, "0900000000");
    EXPECT_EQ(t.app().UserInfo->Token, "tok-42");
    EXPECT_FALSE(t.log.anyContains("fresh-token")) << "the answer carries an account record";
}

TEST_F(PanelProfileView, ASuccessWithoutARecordIsLoggedAndKeepsTheInput) {
    init(R"({"id":42})");
    p().Edit();
    p().InputSdt->type("0911222333");
    // The status is a success but the data is a list, which cannot be decoded into an account.
    // Showing it would blank the form, so the panel stays in edit mode with the typed number.
    t.http.ok("api/user/42", "[1,2]");
    p().UpdateThongTin();
    EXPECT_EQ(p().lblSdt->text(), QStringLiteral("0911222333"));
    expectMode(p(), true);
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.log.debugLines.isEmpty());
}

class PanelProfileSaveFailure : public PanelProfileView, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PanelProfileSaveFailure, KeepsWhatTheUserTyped) {
    const auto& c = GetParam();
    init(R"({"id":42,"phone_number":"0900000000","email":"old@x.test"})");
    // Shown explicitly, because the last check needs the panel to have been visible before the
    // save failed.
    p().Show();
    p().Edit();
    // Neither value is well formed. They must still be sent as typed, or the scripted answer would
    // not be reached; judging them is left to the server.
    p().InputSdt->type("12ab");
    p().InputEmail->type("not-an-address");
    c.script(t.http, "api/user/42");
    const auto lines = t.log.debugLines.size();
    p().UpdateThongTin();
    expectFailureSeen(t, c, int(lines));
    EXPECT_EQ(p().lblSdt->text(), QStringLiteral("12ab"));
    EXPECT_EQ(p().InputSdt->text(), QStringLiteral("12ab"));
    EXPECT_EQ(p().lblEmail->text(), QStringLiteral("not-an-address"));
    // When the failure ends the log-in, the mode and visibility of the panel are not checked; the
    // typed text has to survive in either case.
    if (!c.loggedOut) {
        expectMode(p(), true);
        EXPECT_TRUE(p().panel()->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(PanelProfile, PanelProfileSaveFailure, ::testing::ValuesIn(failureCases("15", "PhoneInvalid")),
                         caseName);

TEST_F(PanelProfileView, BackRefreshesTheHomeListAndHidesTheProfile) {
    init(R"({"id":42})");
    p().Show();
    // Holding the answer keeps the home list request pending, so the loading state can be seen
    // after the profile has already been hidden.
    t.http.immediate = false;
    p().ClickBack();
    EXPECT_FALSE(p().panel()->visible());
    EXPECT_EQ(t.http.count("api/match/tiplimit"), 1);
    EXPECT_TRUE(t.loading());
}

}  // namespace
