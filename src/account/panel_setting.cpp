#include "account/panel_setting.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"
#include "platform/translations.h"

namespace md {

PanelSetting::PanelSetting(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      EToggle(child(QStringLiteral("EToggle"))),
      VToggle(child(QStringLiteral("VToggle"))),
      ReminderOff(child(QStringLiteral("ReminderOff"))),
      Reminder15(child(QStringLiteral("Reminder15"))),
      Reminder60(child(QStringLiteral("Reminder60"))) {
    for (auto [toggle, minutes] : {std::pair{ReminderOff, 0}, std::pair{Reminder15, 15}, std::pair{Reminder60, 60}}) {
        toggle->setSwitchOnTap(false);
        toggle->setAction([this, m = minutes] { SetReminder(m); });
    }
    panel_->onVisibility([this](bool visible) {
        if (!visible) return;
        const int m = ReminderMinutes();
        ReminderOff->setOn(m == 0);
        Reminder15->setOn(m == 15);
        Reminder60->setOn(m == 60);
    });
    app.operations().add(QStringLiteral("PanelSetting.SetReminder"), [this](const Json& args) {
        if (args.is_array() && !args.empty() && args[0].is_number_integer()) SetReminder(args[0].get<int>());
        return Json();
    });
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
    app_.platform().texts.setLanguage(english ? Language::English : Language::Vietnamese);
}

int PanelSetting::ReminderMinutes() const {
    const int m = app_.platform().prefs.getInt(QStringLiteral("ReminderMinutes"), kDefaultReminderMinutes);
    return m == 0 || m == 15 || m == 60 ? m : kDefaultReminderMinutes;
}

void PanelSetting::SetReminder(int minutes) {
    if (minutes != 0 && minutes != 15 && minutes != 60) return;
    app_.platform().prefs.setInt(QStringLiteral("ReminderMinutes"), minutes);
    ReminderOff->setOn(minutes == 0);
    Reminder15->setOn(minutes == 15);
    Reminder60->setOn(minutes == 60);
    app_.RemindersChanged();
}

void PanelSetting::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
