#include "app/interface.h"

#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "account/privacy_policy.h"
#include "app/app_controller.h"
#include "core/panel_popup.h"
#include "history/panel_lich_su.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "support/panel_faq.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tips/bang_dau_item.h"
#include "tips/item_tip.h"
#include "tips/kickoff_reminders.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"
#include "tips/super_tip.h"
#include "tips/today_tip_item.h"

#include <tuple>

namespace md {

namespace {

using K = Widget::Kind;

Widget* add(K kind, const char* name, Widget* parent) { return new Widget(kind, QString::fromLatin1(name), parent); }

Widget* addAll(K kind, std::initializer_list<const char*> names, Widget* parent) {
    Widget* last = nullptr;
    for (const char* n : names) last = add(kind, n, parent);
    return last;
}

void buildPopup(Widget* p, bool withCancel) {
    add(K::Label, "lblThongBao", p);
    Widget* main = add(K::Button, "BtnMain", p);
    add(K::Label, "lblBtnmain", main);
    if (!withCancel) return;
    add(K::Button, "BtnCancel", p);
    // A second line under the question, shown by the uses that need it (the balance beside a price).
    add(K::Label, "lblSoDu", p)->hide();
}

// The screen definition: names are the ones the controllers wire to.
void buildScreens(Widget* root) {
    // Each list screen: the status line over its list ("Updating…", "Offline · updated HH:mm") and
    // the refresh the pull gesture and F5 tap.
    auto listStatus = [](Widget* screen) {
        add(K::Label, "lblListStatus", screen);
        add(K::Button, "BtnRefresh", screen);
    };
    Widget* home = add(K::Panel, "PanelHome", root);
    add(K::Grid, "GridTip", add(K::ScrollView, "ScrollviewTip", home));
    add(K::Button, "BtnTryAgain", add(K::Panel, "RefreshFailed", home));
    listStatus(home);

    // Today's tips: the two ordering toggles over a scrolled table of group headers.
    Widget* today = add(K::Panel, "PanelToday", root);
    addAll(K::Toggle, {"GiaiDauToggle", "ThoiGianToggle"}, today);
    add(K::Grid, "tableToday", add(K::ScrollView, "Scroll", today));
    listStatus(today);

    // Super tips: rows placed under GridTip by position; the list caption and the way home show with
    // a list, the empty-list notice without one (its label's empty text shows the screen's caption).
    Widget* superTip = add(K::Panel, "PanelSuperTip", root);
    add(K::Label, "lblnoidung", superTip);
    add(K::Panel, "GridTip", add(K::ScrollView, "ScrollTip", superTip));
    add(K::Panel, "goMain", superTip);
    Widget* empty = add(K::Panel, "lblThongBaoEmpty", superTip);
    add(K::Label, "lblText", empty);
    empty->hide();
    listStatus(superTip);

    PanelChat::BuildPanel(root);
    PanelLive::BuildPanel(root);

    Widget* login = add(K::Panel, "PanelLogin", root);
    Widget* dn = add(K::Panel, "DangNhapObject", login);
    addAll(K::Input, {"LoginTenDangNhap", "LoginMatKhau"}, dn);
    add(K::Toggle, "ToggNhoMk", dn);
    addAll(K::Button, {"BtnDangNhap", "BtnLoginFacebook", "BtnMoDangKy"}, dn);
    Widget* dk = add(K::Panel, "DangKyObject", login);
    addAll(K::Input, {"RegisTenDangNhap", "RegisMatKhau", "RegisReMatKhau", "RegisEmail"}, dk);
    add(K::Toggle, "TogglePolicy", dk);
    addAll(K::Button, {"BtnPolicy", "BtnGuiDangKy", "BtnQuayLai"}, dk);

    // The bar: home, today and super tips are one toggle group; markers Vang0..Vang5 by tab id
    // (0 home, 1 today, 2 super tips, 3 chat, 5 live; 4 has no tab and stays hidden).
    Widget* bar = add(K::Panel, "PanelMain", root);
    add(K::Button, "BtnLogin", bar);
    // The balance of the logged-in user, beside the screens' headers.
    add(K::Label, "lblCoin", add(K::Panel, "CoinChip", bar));
    addAll(K::Toggle, {"BtnHome", "BtnToday", "BtnTips"}, bar);
    addAll(K::Button, {"BtnLive", "BtnChat", "BtnOption"}, bar);
    for (int i = 0; i < 6; ++i) new Widget(K::Sprite, QStringLiteral("Vang%1").arg(i), bar);
}

void buildOverlays(Widget* root) {
    PanelOption::BuildPanel(root);

    Widget* setting = add(K::Panel, "PanelSetting", root);
    addAll(K::Toggle, {"EToggle", "VToggle"}, setting);
    // Kick-off reminders: off, 15 minutes or an hour before.
    addAll(K::Toggle, {"ReminderOff", "Reminder15", "Reminder60"}, setting);
    add(K::Button, "BtnBack", setting);

    PanelProfile::BuildPanel(root);
    PanelLichSu::BuildPanel(root);
    PanelFAQ::BuildPanel(root);
    PanelFeedback::BuildPanel(root);
    PanelHoTro::BuildPanel(root);

    Widget* tip = add(K::Panel, "PanelTip", root);
    addAll(K::Label, {"lblTop", "lblTenGiai", "lblTime", "lblTeamHome", "lblTeamGuess", "lblPredict", "lblCorrectScore",
                      "lblContent", "lblSaved"}, tip);
    add(K::Button, "BtnClose", tip);

    Widget* gift = add(K::Panel, "PanelQuaTang", root);
    add(K::Label, "LblNoiDung", gift);
    Widget* coins = add(K::Panel, "TienBlock", gift);
    coins->setPos(-90, 0, 0);
    add(K::Label, "lblTien", coins);
    Widget* vip = add(K::Panel, "VipBlock", gift);
    vip->setPos(90, 0, 0);
    add(K::Label, "lblVip", vip);
    add(K::Button, "BtnClose", gift);

    Widget* policy = add(K::Panel, "PrivacyPolicy", root);
    add(K::Button, "BtnClose", policy);

    buildPopup(add(K::Panel, "PanelThongBaoLogin", root), true);
    buildPopup(add(K::Panel, "PanelPopup", root), false);
    // A short message that comes and goes by itself above every screen, without taking input.
    add(K::Label, "lblToast", add(K::Panel, "Toast", root));
    add(K::Panel, "PanelLoading", root);
}

Widget* top(Widget* root, const char* name) { return root->w(QString::fromLatin1(name)); }

}  // namespace

Widget* Interface::find(const QString& path) const {
    Widget* at = root.get();
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        at = isIndex ? at->childAt(index) : at->find(step);
        if (!at) return nullptr;
    }
    return at;
}

Interface buildInterface(Platform& platform, const QString& url, const QString& urlChat) {
    Interface ui;
    ui.root = std::make_unique<Widget>(K::Panel, QStringLiteral("Root"));
    Widget* root = ui.root.get();
    buildScreens(root);
    buildOverlays(root);

    ui.app = std::make_unique<AppController>(platform, root, url, urlChat);
    PanelManager& app = *ui.app;
    app.PanelLoading = top(root, "PanelLoading");
    app.PanelThongBaoLogin = top(root, "PanelThongBaoLogin");
    app.Toast = top(root, "Toast");
    app.setLoginNotice(std::make_unique<md::PanelPopup>(app.PanelThongBaoLogin));
    auto plain = std::make_unique<md::PanelPopup>(top(root, "PanelPopup"));
    plain->BtnMain->setAction([p = plain.get()] { p->Close(); });
    app.setPlainNotice(std::move(plain));
    app.TipRowTemplate = &ItemTip::BuildRow;

    app.PanelMain = app.adopt<md::PanelMain>(app, top(root, "PanelMain"));
    app.PanelOption = app.adopt<md::PanelOption>(app, top(root, "PanelOption"));
    auto* policy = app.adopt<md::PrivacyPolicy>(app, top(root, "PrivacyPolicy"));
    app.PanelLogin = app.adopt<md::PanelLogin>(app, top(root, "PanelLogin"));
    app.PanelSetting = app.adopt<md::PanelSetting>(app, top(root, "PanelSetting"));
    app.PanelToday = app.adopt<md::PanelToday>(app, top(root, "PanelToday"));
    app.PanelToday->preBangDau = &BangDauItem::BuildRow;
    app.PanelToday->todayItemTip = &TodayTipItem::BuildRow;
    app.PanelToday->ColorChan = QColor(0x16, 0x26, 0x3F, 255);  // the card colour
    app.PanelToday->ColorLe = QColor(0x1B, 0x2D, 0x48, 255);
    app.PanelToday->HeaderTweenMs = 200;
    app.PanelHome = app.adopt<md::PanelHome>(app, top(root, "PanelHome"));
    app.PanelProfile = app.adopt<md::PanelProfile>(app, top(root, "PanelProfile"));
    app.PanelTip = app.adopt<md::PanelTip>(app, top(root, "PanelTip"));
    app.PanelSuperTip = app.adopt<md::PanelSuperTip>(app, top(root, "PanelSuperTip"));
    app.PanelSuperTip->SuperTipTemplate = &SuperTip::BuildRow;
    app.PanelFeedback = app.adopt<md::PanelFeedback>(app, top(root, "PanelFeedback"));
    app.PanelFAQ = app.adopt<md::PanelFAQ>(app, top(root, "PanelFAQ"));
    app.PanelChat = app.adopt<md::PanelChat>(app, top(root, "PanelChat"));
    app.PanelHoTro = app.adopt<md::PanelHoTro>(app, top(root, "PanelHoTro"));
    app.PanelQuaTang = app.adopt<md::PanelQuaTang>(app, top(root, "PanelQuaTang"));
    app.PanelLichSu = app.adopt<md::PanelLichSu>(app, top(root, "PanelLichSu"));
    app.PanelLichSu->PreXuItem = &LichSuItemXu::BuildRow;
    app.PanelLichSu->PreIAPItem = &LichSuItemIAP::BuildRow;
    app.PanelLichSu->ColorAm = QColor(0xF2, 0x6B, 0x70, 255);
    app.PanelLichSu->ColorDuong = QColor(0x2F, 0xB3, 0x6B, 255);
    app.PanelLive = app.adopt<md::PanelLive>(app, top(root, "PanelLive"));
    static_cast<AppController&>(app).Reminders = app.adopt<KickoffReminders>(app);

    // The layers the keys reach, bottom first as qml/Main.qml stacks them: Esc does what the layer's
    // close or back button does, Return sends the form of the two that hold one.
    const std::tuple<const char*, Widget::Action, Widget::Action> layers[] = {
        {"PanelOption", [&app] { app.PanelOption->CloseMenu(); }, {}},
        {"PanelSetting", [&app] { app.PanelSetting->ClickBack(); }, {}},
        {"PanelProfile", [&app] { app.PanelProfile->ClickBack(); },
         [&app] {
             if (app.PanelProfile->editing()) app.PanelProfile->UpdateThongTin();
         }},
        {"PanelLichSu", [&app] { app.PanelLichSu->Close(); }, {}},
        {"PanelFAQ", [&app] { app.PanelFAQ->ClickBack(); }, {}},
        {"PanelFeedback", [&app] { app.PanelFeedback->ClickBack(); }, [&app] { app.PanelFeedback->SendFeedback(); }},
        {"PanelHoTro", [&app] { app.PanelHoTro->Close(); }, {}},
        {"PanelTip", [&app] { app.PanelTip->Close(); }, {}},
        {"PanelQuaTang", [&app] { app.PanelQuaTang->Close(); }, {}},
        {"PrivacyPolicy", [policy] { policy->Close(); }, {}},
        {"PanelThongBaoLogin", [&app] { app.LoginNotice()->Close(); }, {}},
        // The plain notice has one button, which closes it: Return presses it too.
        {"PanelPopup", [&app] { app.PanelPopup->Close(); }, [&app] { app.PanelPopup->Close(); }},
    };
    for (const auto& [name, close, submit] : layers) app.addLayer({top(root, name), close, submit});

    // Every panel starts hidden; the start-up shows what it needs.
    for (Widget* panel : root->children()) panel->hide();
    return ui;
}

}  // namespace md
