/*
 * Fills one row of today's tips and passes its button taps to the unlock flow. Init copies the tip
 * into the row, and both click methods build their request from that copy, so they do nothing
 * before Init. The same tip, with the log-in state and the content kept on the device, decides the
 * button's look. When an unlock succeeds for a tip with a fee, the flow calls back the lambda
 * given in the constructor to switch that look.
 */
#include "tips/today_tip_item.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "tips/tip_looks.h"

#include <stdexcept>

namespace md {

using K = Widget::Kind;

// The row itself is a sprite (tinted by Init).
const ScreenTable<TodayTipItem> TodayTipItem::table{"TodayTipItem", K::Sprite, withTipButton<TodayTipItem>({
    {"sprBg", K::Sprite, &TodayTipItem::sprBg},
    {"lblHome", K::Label, &TodayTipItem::lblHome},
    {"lblGuess", K::Label, &TodayTipItem::lblGuess},
    {"lblRateHome", K::Label, &TodayTipItem::lblRateHome},
    {"lblChap", K::Label, &TodayTipItem::lblChap},
    {"lblRateGuess", K::Label, &TodayTipItem::lblRateGuess},
    {"lblTime", K::Label, &TodayTipItem::lblTime},
    {"lblDay", K::Label, &TodayTipItem::lblDay},
}, MD_OP(TodayTipItem, ClickXemTip))};

Widget* TodayTipItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

TodayTipItem::TodayTipItem(PanelManager& app, Widget* row, QColor colorChan, QColor colorLe)
    : ColorChan(colorChan),
      ColorLe(colorLe),
      app_(app),
      row_(row),
      unlock_(app, UnlockKind{QStringLiteral("VIEW_TIP_TODAY"), QStringLiteral("BUY_TIP_TODAY")}, row,
              [this] { applyLook(TipLook::Unlocked, lblTien, SeeLabel, FreeLabel, BgBtnNap); }) {
    bindRow(table, *this, row);
}

void TodayTipItem::SetBackground(int position) { sprBg->setColor(position % 2 != 0 ? ColorLe : ColorChan); }

void TodayTipItem::Init(const md::TodayTip& tip, Widget* scroll, int position) {
    SetBackground(position);
    lblTien->setText(formatCoins(tip.Price));
    TodayTip = tip;
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    // With a fee and a logged-in user of customer type 0, a CustomerMatcheId of 5 gives Unlocked,
    // and 0 or no value gives Priced.
    applyLook(chooseLook(tip, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(tip.Id)), lblTien, SeeLabel, FreeLabel, BgBtnNap);
    lblHome->setText(QString::fromStdString(tip.HomeTeam));
    lblGuess->setText(QString::fromStdString(tip.GuestTeam));
    lblRateHome->setText(QString::fromStdString(tip.PrizeHome));
    lblRateGuess->setText(QString::fromStdString(tip.PrizeAway));
    lblChap->setText(QString::fromStdString(tip.Handicap));
    // Read once, shown twice.
    if (const auto kickOff = readServerTime(tip.EndTime)) {
        // Both texts come from the converted time, since the zone can change the day: 20:00 UTC is
        // 03:00 on the next day at UTC+7.
        const QDateTime local = kickOff->toTimeZone(app_.platform().clock.zone());
        lblTime->setText(formatDateTime(local, u"HH:mm"));
        lblDay->setText(formatDateTime(local, u"dd/MM"));
    } else {
        // Cleared so that a row filled again does not keep the previous tip's time.
        lblTime->setText(QString());
        lblDay->setText(QString());
    }
    row_->setColor(kRowTint);
    row_->setDragTarget(scroll);
}

// Testing against 0 instead of casting matters: 4294967296 cut to 32 bits would become 0 and read
// as free. Needs TodayTip to be set.
UnlockTip TodayTipItem::unlockTip() const {
    // The fee flag is 64-bit here; only whether it is 0 matters.
    return UnlockTip{TodayTip->Id, TodayTip->Price, TodayTip->IsFee != 0 ? 1 : 0, QString(), TodayTip->IsFee != 0};
}

void TodayTipItem::ClickXemTip() {
    if (!TodayTip) return;
    unlock_.View(unlockTip());
}

void TodayTipItem::ClickBuyTip() {
    if (!TodayTip) return;
    unlock_.Pay(unlockTip());
}

}  // namespace md
