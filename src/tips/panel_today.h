#pragma once
// Today's tips in collapsible groups, by league or by kick-off time.
#include "core/list_status.h"
#include "core/screen.h"
#include "platform/clock.h"
#include "tips/today_tip.h"

#include <QColor>
#include <optional>

namespace md {

class BangDauItem;

class PanelToday : public Screen {
public:
    PanelToday(PanelManager& app, Widget* panel);
    ~PanelToday() override;

    static const ScreenTable<PanelToday> table;

    Widget* tableToday = nullptr;
    Widget* Scroll = nullptr;
    RowTemplate preBangDau;     // group header
    RowTemplate todayItemTip;   // row
    Widget* GiaiDauToggle = nullptr;      // by league
    Widget* ThoiGianToggle = nullptr;     // by time
    int32_t Id = 1;             // the ordering shown or being fetched
    bool Check = false;         // the table is laid out again on the next turn of the event loop
    QColor ColorChan;
    QColor ColorLe;
    int HeaderTweenMs = 200;
    ListStatus Status;

    void Init(const std::optional<TodayGroups>& groups);
    BangDauItem* header(int i) const;

private:
    // The toggles show the ordering of the last list; a tap only asks for the other one.
    void OrderByLeague();
    void OrderByTime();
    // Pull to refresh: today's fetch under the screen's own indicator.
    void Refresh();
    void LayoutWhenChecked();
    TimerId checkTimer_ = 0;
};

}  // namespace md
