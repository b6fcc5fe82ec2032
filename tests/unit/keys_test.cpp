// The desktop keys: Esc closes the topmost dialog or detail panel before it acts as the back key;
// Return sends the form on screen, and only that one.
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "core/panel_popup.h"
#include "fakes/fake_platform.h"
#include "support/panel_feedback.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

using namespace md;

namespace {

struct KeysFixture {
    KeysFixture() {
        t.http.ok(QStringLiteral("api/match/tiplimit"), "[]");
        t.http.ok(QStringLiteral("api/app/getmmailcontact"), R"("help@example.test")");
        t.logIn();
        t.app().Login();  // the home screen with the bar
    }
    bool shown(const char* panel) const { return t.find(QString::fromLatin1(panel))->visible(); }
    int homeRefreshes() const { return t.http.count(QStringLiteral("api/match/tiplimit")); }
    bool quitPromptShown() const { return t.loginNoticeShown() && t.loginNoticeText() == t.T("Quit"); }
    TestApp t;
};

}  // namespace

TEST(EscapeKey, ClosesTheTopmostLayerOneAtATimeAndThenAsksToQuit) {
    KeysFixture f;
    PanelManager& app = f.t.app();
    app.PanelMain->ClickOption();  // the account menu over home
    app.Notice("Disconnect");      // a plain notice over it
    app.ShowLoginPrompt();         // and the log-in notice, which the window stacks below the plain one
    ASSERT_TRUE(f.shown("PanelOption") && f.shown("PanelPopup") && f.shown("PanelThongBaoLogin"));

    app.OnEscapeKey();
    EXPECT_FALSE(f.shown("PanelPopup"));
    EXPECT_TRUE(f.shown("PanelThongBaoLogin"));
    app.OnEscapeKey();
    EXPECT_FALSE(f.shown("PanelThongBaoLogin"));
    EXPECT_TRUE(f.shown("PanelOption"));
    app.OnEscapeKey();
    EXPECT_FALSE(f.shown("PanelOption"));
    EXPECT_TRUE(f.shown("PanelHome"));
    EXPECT_FALSE(f.t.loginNoticeShown());

    // Only the home screen is left: now Esc is the back key, and the quit prompt is a layer again.
    app.OnEscapeKey();
    EXPECT_TRUE(f.quitPromptShown());
    app.OnEscapeKey();
    EXPECT_FALSE(f.t.loginNoticeShown());
    EXPECT_EQ(f.t.device.quits, 0);
}

struct LayerCase {
    const char* panel;
    bool backToHome;  // its back button runs the home refresh; a close button only hides it
};

class EscapeOnLayer : public ::testing::TestWithParam<LayerCase> {};

// Over the home screen, the back key would ask whether to quit; Esc closes the panel instead.
TEST_P(EscapeOnLayer, ClosesItAsItsOwnButtonWouldWithoutTheQuitPrompt) {
    KeysFixture f;
    const int refreshes = f.homeRefreshes();
    f.t.find(QString::fromLatin1(GetParam().panel))->show();
    f.t.app().OnEscapeKey();
    EXPECT_FALSE(f.shown(GetParam().panel));
    EXPECT_FALSE(f.t.loginNoticeShown());
    EXPECT_EQ(f.homeRefreshes(), refreshes + (GetParam().backToHome ? 1 : 0));
    EXPECT_TRUE(f.shown("PanelHome"));
}

INSTANTIATE_TEST_SUITE_P(Layers, EscapeOnLayer,
                         ::testing::Values(LayerCase{"PanelFAQ", true}, LayerCase{"PanelFeedback", true},
                                           LayerCase{"PanelSetting", true}, LayerCase{"PanelAbout", true},
                                           LayerCase{"PanelProfile", true}, LayerCase{"PanelLichSu", false},
                                           LayerCase{"PanelHoTro", false}, LayerCase{"PanelTip", false},
                                           LayerCase{"PanelQuaTang", false}, LayerCase{"PrivacyPolicy", false}),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST(EscapeKey, WithNoLayerItIsTheBackKey) {
    KeysFixture f;
    PanelManager& app = f.t.app();
    app.ClickLoginTogg();  // the log-in screen: the back key fetches the home tips
    const int refreshes = f.homeRefreshes();
    app.OnEscapeKey();
    EXPECT_EQ(f.homeRefreshes(), refreshes + 1);
    EXPECT_TRUE(f.shown("PanelHome"));
}

// The keys reach the layers in the order the window draws them: the list here must be Main.qml's.
TEST(EscapeKey, LayersAreStackedAsTheWindowDrawsThem) {
    QFile main(QStringLiteral(MATCHDAY_SOURCE_DIR "/qml/Main.qml"));
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    const QString qml = QString::fromUtf8(main.readAll());
    TestApp t;
    QStringList layers;
    for (const Layer& l : t.app().layers()) layers << l.panel->name();
    QStringList drawn;
    static const QRegularExpression panelName(QStringLiteral("panelName: \"(\\w+)\""));
    for (auto it = panelName.globalMatch(qml); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (layers.contains(name)) drawn << name;
    }
    EXPECT_EQ(drawn, layers);
}

// ---------------------------------------------------------------------------------------------

TEST(ReturnKey, SendsTheLogInOrTheRegistrationFormOnScreen) {
    TestApp t;
    PanelLogin& login = *t.app().PanelLogin;
    t.http.answer(QStringLiteral("api/user/postlogin"), 200, R"({"status_code":"01"})");
    t.http.answer(QStringLiteral("api/user/postregister"), 200, R"({"status_code":"02"})");
    t.app().ClickLoginTogg();
    login.LoginTenDangNhap->type(QStringLiteral("demo"));
    login.LoginMatKhau->type(QStringLiteral("demo1234"));
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postlogin")), 1);
    EXPECT_EQ(t.popupText(), t.T("TKMK"));

    // The refusal's notice lies over the form: Return closes it and sends nothing.
    t.app().OnReturnKey();
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postlogin")), 1);

    t.app().ClickRegisterTogg();
    login.TogglePolicy->setOn(true);
    login.RegisTenDangNhap->type(QStringLiteral("newbie"));
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postregister")), 1);
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postlogin")), 1);
}

TEST(ReturnKey, DoesNothingWhileARequestIsOut) {
    TestApp t;
    t.http.immediate = false;
    t.app().ClickLoginTogg();
    t.app().PanelLogin->LoginTenDangNhap->type(QStringLiteral("demo"));
    t.app().PanelLogin->LoginMatKhau->type(QStringLiteral("demo1234"));
    t.app().OnReturnKey();
    ASSERT_TRUE(t.loading());
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postlogin")), 1) << "the form went out twice";
}

TEST(ReturnKey, SendsTheFeedbackAndTheProfileOnlyWhileBeingEdited) {
    KeysFixture f;
    TestApp& t = f.t;
    const QString feedback = QStringLiteral("api/user/feedback/postfeedback");
    t.http.ok(feedback, R"("thanks")");
    t.app().PanelFeedback->Show();
    t.find(QStringLiteral("PanelFeedback/InputEmail"))->type(QStringLiteral("me@example.test"));
    t.find(QStringLiteral("PanelFeedback/InputFeedback"))->type(QStringLiteral("Great app"));
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(feedback), 1);
    t.app().OnReturnKey();  // closes the answer's notice
    t.app().PanelFeedback->Hide();

    PanelProfile& profile = *t.app().PanelProfile;
    t.http.ok(QStringLiteral("api/user/42"), R"({"id":42,"username":"demo"})");
    profile.Reset(false);
    profile.Show();
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/42")), 0) << "nothing is being edited";
    profile.ClickEditSdt();
    t.app().OnReturnKey();
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/42")), 1);
}

TEST(ReturnKey, ALayerKeepsTheKeyFromTheScreenBelow) {
    KeysFixture f;
    TestApp& t = f.t;
    t.app().ClickLoginTogg();
    t.app().PanelLogin->LoginTenDangNhap->type(QStringLiteral("demo"));
    t.app().PanelLogin->LoginMatKhau->type(QStringLiteral("demo1234"));
    // A question with an action: Return presses its default button, Cancel, and never the action
    // nor the form below.
    t.app().ShowLoginPrompt();
    bool acted = false;
    t.app().LoginNotice()->BtnMain->setAction([&acted] { acted = true; });
    t.app().OnReturnKey();
    EXPECT_FALSE(t.loginNoticeShown());
    EXPECT_FALSE(acted);
    EXPECT_EQ(t.http.count(QStringLiteral("api/user/postlogin")), 0);
}

// ---------------------------------------------------------------------------------------------

// A first registration without a keystore shows three dialogs: they come on view one at a time, in
// the layers' order (the keystore notice, the privacy policy, the daily bonus), each as the one
// before it closes, while the others wait shown.
TEST(Dialogs, AFirstRegistrationBringsItsDialogsOnViewOneAfterAnother) {
    TestApp t;
    t.secure.isAvailable = false;
    QFile record(QStringLiteral(MATCHDAY_TEST_DATA "/account_record.json"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    t.http.answer(QStringLiteral("api/user/postregister"), 200, record.readAll().toStdString());
    t.http.ok(QStringLiteral("api/match/tiplimit"), "[]");
    t.app().ClickRegisterTogg();
    PanelLogin& login = *t.app().PanelLogin;
    login.TogglePolicy->setOn(true);
    login.RegisTenDangNhap->type(QStringLiteral("newbie"));
    login.RegisMatKhau->type(QStringLiteral("secret12"));
    login.RegisReMatKhau->type(QStringLiteral("secret12"));
    t.app().OnReturnKey();
    ASSERT_TRUE(t.app().IsLogin);

    auto onView = [&t] {
        const Layer* on = t.app().dialogOnView();
        return on ? on->panel->name() : QString();
    };
    const QStringList order{QStringLiteral("PanelPopup"), QStringLiteral("PrivacyPolicy"), QStringLiteral("PanelQuaTang")};
    EXPECT_EQ(t.popupText(), t.T("KeystoreUnavailable"));
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_EQ(onView(), order[i]);
        EXPECT_EQ(t.app().topLayer()->panel->name(), order[i]) << "the keys go to another layer than the one on view";
        for (int j = i + 1; j < order.size(); ++j)
            EXPECT_TRUE(t.find(order[j])->visible()) << order[j].toStdString() << " no longer waits";
        t.app().OnEscapeKey();
    }
    EXPECT_EQ(onView(), QString());
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
}
