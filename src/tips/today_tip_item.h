#pragma once
// One row of today's tips.
#include "core/screen.h"
#include "tips/tip_unlock.h"
#include "tips/today_tip.h"

#include <QColor>
#include <optional>

namespace md {

class PanelManager;
class Widget;

class TodayTipItem {
public:
    // The two background colours come with the screen.
    TodayTipItem(PanelManager& app, Widget* row, QColor colorChan, QColor colorLe);

    std::optional<md::TodayTip> TodayTip;
    Widget* lblHome = nullptr;
    Widget* lblGuess = nullptr;
    Widget* lblRateHome = nullptr;
    Widget* lblChap = nullptr;
    Widget* lblRateGuess = nullptr;
    Widget* lblTime = nullptr;
    Widget* lblDay = nullptr;
    Widget* lblTien = nullptr;
    Widget* BtnMuaTip = nullptr;
    Widget* FreeLabel = nullptr;
    Widget* SeeLabel = nullptr;
    Widget* BgBtnNap = nullptr;
    Widget* sprBg = nullptr;
    QColor ColorChan;  // rows at even positions of their group
    QColor ColorLe;    // rows at odd positions

    void Init(const md::TodayTip& tip, Widget* scroll, int position);
    // The background of the row at `position` within its group.
    void SetBackground(int position);
    void ClickXemTip();
    void ClickBuyTip();

    static inline const QColor kRowTint{102, 102, 102, 255};
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<TodayTipItem> table;

private:
    UnlockTip unlockTip() const;
    PanelManager& app_;
    Widget* row_ = nullptr;
    TipUnlock unlock_;
};

}  // namespace md
