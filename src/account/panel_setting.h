#pragma once
// Settings: the language (English or Vietnamese), the look (as the system, light or dark) and the
// kick-off reminders (off, 15 min, 1 h).
#include "core/screen.h"
#include "platform/color_scheme.h"

namespace md {

class PanelSetting : public Screen {
public:
    PanelSetting(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelSetting> table;

    Widget* EToggle = nullptr;
    Widget* VToggle = nullptr;
    Widget* ReminderOff = nullptr;
    Widget* Reminder15 = nullptr;
    Widget* Reminder60 = nullptr;
    Widget* SchemeSystem = nullptr;
    Widget* SchemeLight = nullptr;
    Widget* SchemeDark = nullptr;

    // 0 as the system (the default), 1 light, 2 dark; stored as "ColorScheme".
    void SetColorScheme(int scheme);

    // Minutes before kick-off of the reminders; 0 is off. Stored as "ReminderMinutes" (default 15).
    static constexpr int kDefaultReminderMinutes = 15;
    void SetReminder(int minutes);
    int ReminderMinutes() const;

    void CapNhatTiengAnh(bool english);
    void TiengAnh() { CapNhatTiengAnh(true); }
    void TiengViet() { CapNhatTiengAnh(false); }
    void ClickBack();
};

}  // namespace md
