#pragma once
// One row of today's tips.
#include "core/screen.h"
#include "tips/tip_looks.h"
#include "tips/tip_unlock.h"
#include "tips/today_tip.h"

#include <QColor>
#include <optional>

namespace md {

class PanelManager;

class TodayTipItem : public TableRow<TodayTipItem> {
public:
    // The two background colours come with the screen.
    TodayTipItem(PanelManager& app, QColor colorChan, QColor colorLe);

    std::optional<md::TodayTip> TodayTip;
    QColor ColorChan;  // rows at even positions of their group
    QColor ColorLe;    // rows at odd positions

    void Init(const md::TodayTip& tip, int position);
    // The background of the row at `position` within its group.
    void SetBackground(int position);
    void ClickXemTip();
    void ClickBuyTip();

    // What the row shows (its roles).
    QString league() const;
    QString homeTeam() const;
    QString guestTeam() const;
    QString homeRate() const;
    QString handicap() const;
    QString guestRate() const;
    QString kickOffTime() const { return kickOff(u"HH:mm"); }
    QString kickOffDay() const { return kickOff(u"dd/MM"); }
    QColor background() const { return background_; }
    QString price() const;
    TipLook look() const { return look_; }
    // The row itself is a tinted sprite.
    void showOn(Widget& row) const { row.setColor(kRowTint); }

    static inline const QColor kRowTint{102, 102, 102, 255};
    static const ScreenTable<TodayTipItem> table;

private:
    QString kickOff(QStringView pattern) const;
    UnlockTip unlockTip() const;
    PanelManager& app_;
    QColor background_;
    TipLook look_ = TipLook::Priced;
    TipUnlock unlock_;
};

}  // namespace md
