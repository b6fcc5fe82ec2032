#include "app/app_controller.h"

#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "core/panel_popup.h"
#include "history/panel_lich_su.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "support/panel_faq.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"
#include "tips/tip_home.h"

namespace md {

AppController::~AppController() { releaseScreens(); }

void AppController::Awake() {
    HideAllPanel();
    PanelLoading->show();
    PanelSetting->CapNhatTiengAnh(true);
}

void AppController::StartupDecision() {
    auto& prefs = platform().prefs;
    if (prefs.getInt(QStringLiteral("IsLogin")) == 1) {
        const int facebook = prefs.getInt(QStringLiteral("LoginFacebook"));
        ClickLoginTogg();
        if (facebook == 1) return;
        if (!prefs.getString(QStringLiteral("Username")).isEmpty() &&
            !platform().secure.read(QStringLiteral("Password")).isEmpty()) {
            PanelLogin->ClickDangNhap();
            return;
        }
    }
    PanelLogin->GetTipHome();
}

void AppController::HideAllPanel() {
    const Screen* screens[] = {PanelMain,  PanelOption, PanelLogin,    PanelSetting,  PanelToday, PanelHome,
                               PanelProfile, PanelTip};
    for (const Screen* s : screens) s->panel()->hide();
    PanelThongBaoLogin->hide();
    const Screen* rest[] = {PanelSuperTip, PanelFeedback, PanelFAQ, PanelChat,
                            PanelHoTro,    PanelQuaTang,  PanelLichSu, PanelLive};
    for (const Screen* s : rest) s->panel()->hide();
}

void AppController::showWithBar(Screen* screen) {
    HideAllPanel();
    PanelMain->Show();
    screen->Show();
}

void AppController::Login() { showWithBar(PanelHome); }

void AppController::ToDay() { showWithBar(PanelToday); }

void AppController::SuperTip() { showWithBar(PanelSuperTip); }

void AppController::ChatPanel() { showWithBar(PanelChat); }

void AppController::ShowPanelLive() { showWithBar(PanelLive); }

void AppController::ClickLoginTogg() {
    HideAllPanel();
    PanelLogin->ShowForm(false);
}

void AppController::ClickRegisterTogg() {
    HideAllPanel();
    PanelLogin->ShowForm(true);
}

void AppController::HomePanelClick() {
    HideAllPanel();
    PanelLoading->show();
    PanelLogin->GetTipHome();
}

void AppController::OnBackKey() {
    if (!PanelHome->shown()) {
        PanelLogin->GetTipHome();
        return;
    }
    LoginNotice()->Ask(T(QStringLiteral("Quit")), [this] { CloseApp(); }, T(QStringLiteral("Exit")));
}

void AppController::ShowHomeTips(const Json& tips) {
    PanelHome->Init(tips.is_null() ? std::nullopt : std::optional(decodeList<TipHome>(tips)));
    showHomeWithBar();
}

void AppController::ShowHomeAfterFailure() {
    showHomeWithBar();
    PanelHome->ShowRefreshFailed();
}

void AppController::showHomeWithBar() {
    Login();
    PanelMain->BtnHome->setOn(true);
    PanelMain->ConfgBotom(0);
    PanelMain->BtnLogin->setVisible(!IsLogin);
}

void AppController::RefreshHome() { PanelLogin->GetTipHome(); }

QString AppController::VisibleScreen() const {
    if (PanelLogin->shown()) return PanelLogin->panel()->name();
    if (!PanelMain->shown()) return {};
    const Screen* screens[] = {PanelHome, PanelToday, PanelSuperTip, PanelChat, PanelLive};
    for (const Screen* s : screens)
        if (s->shown()) return s->panel()->name();
    return {};
}

bool AppController::DeadEnd() const {
    if (!VisibleScreen().isEmpty()) return false;
    if (PanelPopup->panel()->activeInHierarchy() || PanelThongBaoLogin->activeInHierarchy()) return false;
    // Panels shown over the base carry a close or back button of their own.
    const Screen* detail[] = {PanelOption, PanelSetting, PanelProfile, PanelTip, PanelFeedback,
                              PanelFAQ,    PanelHoTro,   PanelQuaTang, PanelLichSu};
    for (const Screen* s : detail)
        if (s->shown()) return false;
    Widget* policy = root()->w(QStringLiteral("PrivacyPolicy"));
    return !(policy && policy->activeInHierarchy());
}

void AppController::ShowAccount() {
    if (UserInfo) {
        const auto& u = *UserInfo;
        PanelOption->CapNhapThongTin(u.displayName(), u.Id, u.Coin, QString::fromStdString(u.TimeExpireVip),
                                     QString::fromStdString(u.Customer_Color));
    }
    PanelLichSu->CapNhapThongTinLs();
    PanelMain->ShowBalance();
}

void AppController::ShowBalance() {
    const QString coins = formatCoinsOrZero(UserInfo ? UserInfo->Coin : 0);
    PanelOption->lblTienGold->setText(coins);
    PanelLichSu->lblGold->setText(coins);
    PanelMain->ShowBalance();
}

void AppController::OpenMenu() {
    PanelOption->OnEnableClick(IsLogin);
    // The bar's animation brings the menu in.
    PanelOption->Show();
}

void AppController::OpenHistory() {
    // The server's default page size; the coin tab itself asks for 7 per page.
    PanelLichSu->Fetch(Endpoint::get(QStringLiteral("api/user/gethistory")), true);
}

void AppController::OpenFeedback() { PanelFeedback->Show(); }

void AppController::OpenFAQ() { PanelFAQ->Open(); }

void AppController::OpenLive() { PanelLive->ClickLive(); }

void AppController::OpenChat() { PanelChat->ClickChattIO(); }

void AppController::ShowChatTab() { PanelMain->OnClickChat(); }

void AppController::ShowSupportEmail(const QString& email) {
    if (!email.isEmpty()) PanelHoTro->ShowEmail(email);
    if (PanelOption->shown()) PanelOption->lblEmail->setText(Urlemail);
    else PanelHoTro->Show();
}

}  // namespace md
