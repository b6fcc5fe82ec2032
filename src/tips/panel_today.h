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
    RowTemplate preBangDau;            // group header
    Widget* GiaiDauToggle = nullptr;   // by league
    Widget* ThoiGianToggle = nullptr;  // by time
    int32_t Id = 1;                    // the ordering shown or being fetched
    bool Check = false;                // the table is laid out again on the next turn of the event loop
    QColor ColorChan;
    QColor ColorLe;
    int HeaderTweenMs = 200;
    ListStatus Status;
    Widget* RefreshFailed = nullptr;  // the empty state after a failed fetch, with "Try again"

    // After a failed fetch for this tab: the rows it last had, or its empty state with a way to try again.
    void ShowRefreshFailed();

    // Builds the groups; the rows of the groups past the first kFirstRows rows come kLaterRowsMs
    // later (BuildLaterRows), once the screen has drawn its first frame with the rows at its top.
    void Init(std::optional<TodayGroups> groups);
    BangDauItem* header(int i) const;
    // Builds the rows Init left for later; nothing when none wait.
    void BuildLaterRows();
    bool rowsPending() const { return laterRowsTimer_ != 0; }
    static constexpr int kFirstRows = 24;    // whole groups, until at least this many rows
    static constexpr int kLaterRowsMs = 40;  // a couple of frames

private:
    // The toggles show the ordering of the last list; a tap only asks for the other one.
    void OrderByLeague();
    void OrderByTime();
    // Pull to refresh: today's fetch under the screen's own indicator.
    void Refresh();
    // The empty state's "Try again": the fetch of the ordering asked for last.
    void TryAgain();
    void LayoutWhenChecked();
    TimerId checkTimer_ = 0;
    TimerId laterRowsTimer_ = 0;
};

}  // namespace md
