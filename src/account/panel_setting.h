#pragma once
// Settings: the language (English or Vietnamese) and the kick-off reminders (off, 15 min, 1 h).
#include "core/screen.h"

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
