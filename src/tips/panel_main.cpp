#include "tips/panel_main.h"

#include "account/panel_option.h"
#include "core/panel_manager.h"

namespace md {

PanelMain::PanelMain(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      BtnLogin(child(QStringLiteral("BtnLogin"))),
      BtnHome(child(QStringLiteral("BtnHome"))),
      BtnToday(child(QStringLiteral("BtnToday"))),
      BtnTips(child(QStringLiteral("BtnTips"))),
      BtnLive(child(QStringLiteral("BtnLive"))),
      BtnOption(child(QStringLiteral("BtnOption"))) {
    for (int i = 0;; ++i) {
        Widget* marker = panel->w(QStringLiteral("Vang%1").arg(i));
        if (!marker) break;
        Vang.push_back(marker);
    }
    for (Widget* tab : {BtnHome, BtnToday, BtnTips}) {
        tab->setGroup(&tabs_);
        tab->setSwitchOnTap(false);
    }
    BtnHome->setAction([&app] { app.HomePanelClick(); });
    BtnLogin->setAction([&app] { app.ClickLoginTogg(); });
    BtnOption->setAction([this] { ClickOption(); });
    auto& ops = app.operations();
    ops.add(QStringLiteral("PanelMain.ClickOption"), [this] { ClickOption(); });
    ops.add(QStringLiteral("PanelMain.ConfgBotom"), [this](const Json& args) {
        ConfgBotom(args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<int>() : -1);
        return Json();
    });
}

void PanelMain::ConfgBotom(int id) {
    for (size_t i = 0; i < Vang.size(); ++i) Vang[i]->setVisible(int(i) == id);
}

void PanelMain::ClickOption() {
    app_.PanelOption->OnEnableClick(app_.IsLogin);
    // The bar's animation brings the menu in.
    app_.PanelOption->Show();
}

}  // namespace md
