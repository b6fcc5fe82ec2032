#include "account/panel_setting.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"
#include "platform/texts.h"

namespace md {

PanelSetting::PanelSetting(PanelManager& app, Widget* panel)
    : Screen(app, panel), EToggle(child(QStringLiteral("EToggle"))), VToggle(child(QStringLiteral("VToggle"))) {
    EToggle->setAction([this] { TiengAnh(); });
    VToggle->setAction([this] { TiengViet(); });
    EToggle->setSwitchOnTap(false);
    VToggle->setSwitchOnTap(false);
    child(QStringLiteral("BtnBack"))->setAction([this] { ClickBack(); });
    auto& ops = app.operations();
    ops.add(QStringLiteral("PanelSetting.TiengAnh"), [this] { TiengAnh(); });
    ops.add(QStringLiteral("PanelSetting.TiengViet"), [this] { TiengViet(); });
    ops.add(QStringLiteral("PanelSetting.ClickBack"), [this] { ClickBack(); });
}

// The three operations differ only in their argument.
void PanelSetting::CapNhatTiengAnh(bool english) {
    app_.platform().prefs.setInt(QStringLiteral("language"), english ? 1 : 2);
    EToggle->setOn(english);
    VToggle->setOn(!english);
    app_.IsVietNamese = !english;
    app_.platform().texts.setLanguage(english ? QStringLiteral("English") : QStringLiteral("VietNamese"));
}

void PanelSetting::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
