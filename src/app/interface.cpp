#include "app/interface.h"

#include "account/panel_about.h"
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
#include "tips/item_tip.h"
#include "tips/kickoff_reminders.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"

#include <tuple>

namespace md {

namespace {

using K = Widget::Kind;
using H = PanelManager::Hiding;

Widget* add(K kind, const char* name, Widget* parent) { return new Widget(kind, QString::fromLatin1(name), parent); }

// A screen in its place in the list: its panel, named by its table, and the screen bound to it.
template <class S>
S* screen(AppController& app, H hiding = H::WithAll) {
    return app.addScreen<S>(add(K::Panel, S::table.panel, app.root()), hiding);
}

// The screen list: the order of the tree, of building and wiring, and of HideAllPanel. Adding a
// screen is one line here, its table in its own file, and its QML file.
PrivacyPolicy* listScreens(AppController& app) {
    app.PanelHome = screen<md::PanelHome>(app);
    app.PanelToday = screen<md::PanelToday>(app);
    app.PanelSuperTip = screen<md::PanelSuperTip>(app);
    app.PanelChat = screen<md::PanelChat>(app);
    app.PanelLive = screen<md::PanelLive>(app);
    // Before the log-in screen, which opens it; a screen change leaves it where it is.
    auto* policy = screen<md::PrivacyPolicy>(app, H::Self);
    app.PanelLogin = screen<md::PanelLogin>(app);
    app.PanelMain = screen<md::PanelMain>(app);
    app.PanelOption = screen<md::PanelOption>(app);
    app.PanelSetting = screen<md::PanelSetting>(app);
    app.PanelAbout = screen<md::PanelAbout>(app);
    app.PanelProfile = screen<md::PanelProfile>(app);
    app.PanelLichSu = screen<md::PanelLichSu>(app);
    app.PanelFAQ = screen<md::PanelFAQ>(app);
    app.PanelFeedback = screen<md::PanelFeedback>(app);
    app.PanelHoTro = screen<md::PanelHoTro>(app);
    app.PanelTip = screen<md::PanelTip>(app);
    app.PanelQuaTang = screen<md::PanelQuaTang>(app);
    return policy;
}

// The two notices and the loading overlay, over every screen.
Widget* notice(Widget* root, const char* name, bool withCancel) {
    Widget* p = add(K::Panel, name, root);
    add(K::Label, "lblThongBao", p);
    Widget* main = add(K::Button, "BtnMain", p);
    add(K::Label, "lblBtnmain", main);
    if (!withCancel) return p;
    add(K::Button, "BtnCancel", p);
    // A second line under the question, shown by the uses that need it (the balance beside a price).
    add(K::Label, "lblSoDu", p)->hide();
    return p;
}

void addNotices(AppController& app) {
    Widget* root = app.root();
    app.PanelThongBaoLogin = notice(root, "PanelThongBaoLogin", true);
    app.setLoginNotice(std::make_unique<md::PanelPopup>(app.PanelThongBaoLogin));
    auto plain = std::make_unique<md::PanelPopup>(notice(root, "PanelPopup", false));
    plain->BtnMain->setAction([p = plain.get()] { p->Close(); });
    app.setPlainNotice(std::move(plain));
    // A short message that comes and goes by itself above every screen, without taking input.
    app.Toast = add(K::Panel, "Toast", root);
    add(K::Label, "lblToast", app.Toast);
    app.PanelLoading = add(K::Panel, "PanelLoading", root);
    // The way back out of a long wait; shown once the wait has lasted kCancelAfterMs.
    Widget* cancel = add(K::Button, "BtnCancel", app.PanelLoading);
    cancel->setAction([&app] { app.CancelWait(); });
    cancel->hide();
}

// The layers the keys reach, bottom first as qml/Main.qml stacks them: Esc does what the layer's
// close or back button does, Return sends the form of the two that hold one. The last four are the
// dialogs, drawn one at a time: the topmost shown, so that a first registration brings the keystore
// notice, then the privacy policy, then the daily bonus, not the three stacked.
void addLayers(AppController& app, PrivacyPolicy* policy) {
    constexpr bool kDialog = true;
    const std::tuple<const char*, Widget::Action, Widget::Action, bool> layers[] = {
        {"PanelOption", [&app] { app.PanelOption->CloseMenu(); }, {}, false},
        {"PanelSetting", [&app] { app.PanelSetting->ClickBack(); }, {}, false},
        {"PanelAbout", [&app] { app.PanelAbout->ClickBack(); }, {}, false},
        {"PanelProfile", [&app] { app.PanelProfile->ClickBack(); },
         [&app] {
             if (app.PanelProfile->editing()) app.PanelProfile->UpdateThongTin();
         },
         false},
        {"PanelLichSu", [&app] { app.PanelLichSu->Close(); }, {}, false},
        {"PanelFAQ", [&app] { app.PanelFAQ->ClickBack(); }, {}, false},
        {"PanelFeedback", [&app] { app.PanelFeedback->ClickBack(); }, [&app] { app.PanelFeedback->SendFeedback(); }, false},
        {"PanelHoTro", [&app] { app.PanelHoTro->Close(); }, {}, false},
        {"PanelTip", [&app] { app.PanelTip->Close(); }, {}, false},
        {"PanelQuaTang", [&app] { app.PanelQuaTang->Close(); }, {}, kDialog},
        {"PrivacyPolicy", [policy] { policy->Close(); }, {}, kDialog},
        // A question's default button is Cancel: Return never takes its action (a payment, quitting)
        // unless that button has been chosen with Tab.
        {"PanelThongBaoLogin", [&app] { app.LoginNotice()->Close(); }, [&app] { app.LoginNotice()->Close(); }, kDialog},
        // The plain notice has one button, which closes it: Return presses it too.
        {"PanelPopup", [&app] { app.PanelPopup->Close(); }, [&app] { app.PanelPopup->Close(); }, kDialog},
    };
    for (const auto& [name, close, submit, dialog] : layers)
        app.addLayer({app.root()->find(QString::fromLatin1(name)), close, submit, dialog});
}

}  // namespace

Widget* Interface::find(const QString& path) const {
    Widget* at = root.get();
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        // A list of records brings the row asked for into being as widgets.
        if (isIndex) at = at->hasRecords() ? at->records()->widgetsOf(index) : at->childAt(index);
        else at = at->find(step);
        if (!at) return nullptr;
    }
    return at;
}

Interface buildInterface(Platform& platform, const QString& url, const QString& urlChat) {
    Interface ui;
    ui.root = std::make_unique<Widget>(K::Panel, QStringLiteral("Root"));
    auto app = std::make_unique<AppController>(platform, ui.root.get(), url, urlChat);
    PrivacyPolicy* policy = listScreens(*app);
    app->SetReminders(std::make_unique<KickoffReminders>(*app));
    addNotices(*app);
    addLayers(*app, policy);
    ui.app = std::move(app);

    // Every panel starts hidden; the start-up shows what it needs.
    for (Widget* panel : ui.root->children()) panel->hide();
    return ui;
}

}  // namespace md
