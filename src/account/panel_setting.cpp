/*
 * Applies a choice of language, look or reminder time as soon as it is tapped: the setter stores
 * it in the preferences, marks the matching toggle and tells the app. Taps do not flip a toggle by
 * themselves, so the setters decide what is marked. Showing the panel reads look and reminder back
 * from the preferences; the language toggles are set by CapNhatTiengAnh alone.
 */
#include "account/panel_setting.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"
#include "platform/translations.h"

namespace md {

using K = Widget::Kind;

// The reminder and look toggles carry no operation here because theirs needs an argument, which
// the constructor supplies; the second list names those two operations.
const ScreenTable<PanelSetting> PanelSetting::table{
    "PanelSetting",
    {
        {"EToggle", K::Toggle, &PanelSetting::EToggle, MD_OP(PanelSetting, TiengAnh)},
        {"VToggle", K::Toggle, &PanelSetting::VToggle, MD_OP(PanelSetting, TiengViet)},
        // Kick-off reminders: off, 15 minutes or an hour before; each toggle sets its own minutes.
        {"ReminderOff", K::Toggle, &PanelSetting::ReminderOff},
        {"Reminder15", K::Toggle, &PanelSetting::Reminder15},
        {"Reminder60", K::Toggle, &PanelSetting::Reminder60},
        // The look: as the system (the desktop's preference), light or dark.
        {"SchemeSystem", K::Toggle, &PanelSetting::SchemeSystem},
        {"SchemeLight", K::Toggle, &PanelSetting::SchemeLight},
        {"SchemeDark", K::Toggle, &PanelSetting::SchemeDark},
        {"BtnBack", K::Button, nullptr, MD_OP(PanelSetting, ClickBack)},
    },
    {
        MD_OP(PanelSetting, SetReminder),
        MD_OP(PanelSetting, SetColorScheme),
    }};

namespace {
void showScheme(const PanelSetting& s, ColorSchemeChoice choice) {
    s.SchemeSystem->setOn(choice == ColorSchemeChoice::System);
    s.SchemeLight->setOn(choice == ColorSchemeChoice::Light);
    s.SchemeDark->setOn(choice == ColorSchemeChoice::Dark);
}
}  // namespace

PanelSetting::PanelSetting(PanelManager& app, Widget* panel) : Screen(app, panel) {
    bind(table);
    // Has to follow bind, which fills the toggle pointers copied here.
    for (auto [toggle, minutes] : {std::pair{ReminderOff, 0}, std::pair{Reminder15, 15}, std::pair{Reminder60, 60}}) {
        toggle->setSwitchOnTap(false);
        toggle->setAction([this, m = minutes] { SetReminder(m); });
    }
    for (auto [toggle, scheme] : {std::pair{SchemeSystem, 0}, std::pair{SchemeLight, 1}, std::pair{SchemeDark, 2}}) {
        toggle->setSwitchOnTap(false);
        toggle->setAction([this, s = scheme] { SetColorScheme(s); });
    }
    panel_->onVisibility([this](bool visible) {
        if (!visible) return;
        showScheme(*this, readColorSchemeChoice(app_.platform().prefs));
        const int m = ReminderMinutes();
        ReminderOff->setOn(m == 0);
        Reminder15->setOn(m == 15);
        Reminder60->setOn(m == 60);
    });
    EToggle->setSwitchOnTap(false);
    VToggle->setSwitchOnTap(false);
}

// The three operations differ only in their argument.
void PanelSetting::CapNhatTiengAnh(bool english) {
    app_.platform().prefs.setInt(QStringLiteral("language"), english ? 1 : 2);
    EToggle->setOn(english);
    VToggle->setOn(!english);
    app_.IsVietNamese = !english;
    app_.platform().texts.setLanguage(english ? Language::English : Language::Vietnamese);
    // Comes last, so that whatever it refreshes already finds the new flag and texts.
    app_.LanguageChanged();
}

int PanelSetting::ReminderMinutes() const {
    const int m = app_.platform().prefs.getInt(QStringLiteral("ReminderMinutes"), kDefaultReminderMinutes);
    // A stored value outside the three choices, say 30, reads as 15, so one toggle always matches.
    return m == 0 || m == 15 || m == 60 ? m : kDefaultReminderMinutes;
}

void PanelSetting::SetReminder(int minutes) {
    // Other values are dropped whole: 30 changes neither the preference nor the toggles.
    if (minutes != 0 && minutes != 15 && minutes != 60) return;
    app_.platform().prefs.setInt(QStringLiteral("ReminderMinutes"), minutes);
    ReminderOff->setOn(minutes == 0);
    Reminder15->setOn(minutes == 15);
    Reminder60->setOn(minutes == 60);
    app_.RemindersChanged();
}

void PanelSetting::SetColorScheme(int scheme) {
    if (scheme < 0 || scheme > 2) return;
    app_.platform().prefs.setInt(kColorSchemeKey, scheme);
    showScheme(*this, ColorSchemeChoice(scheme));
    // The app shell's handler reads the choice back from the preferences, so it must be stored by
    // now.
    app_.ColorSchemeChanged();
}

void PanelSetting::ClickBack() {
    // More than a hide: it selects the home tab, closes the panels over the base screen and asks
    // for the home list again.
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
