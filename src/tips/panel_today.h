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

    Widget* tableToday;
    Widget* Scroll;
    RowTemplate preBangDau;     // group header
    RowTemplate todayItemTip;   // row
    Widget* GiaiDauToggle;      // by league
    Widget* ThoiGianToggle;     // by time
    int32_t Id = 1;             // the ordering shown or being fetched
    bool Check = false;         // the table is laid out again on the next turn of the event loop
    // Set with the screen definition.
    QColor ColorChan;
    QColor ColorLe;
    int HeaderTweenMs = 200;
    ListStatus Status;

    void Init(const std::optional<TodayGroups>& groups);
    BangDauItem* header(int i) const;

private:
    void LayoutWhenChecked();
    TimerId checkTimer_ = 0;
};

}  // namespace md
