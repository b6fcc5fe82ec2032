/*
 * Turns one tip of today's list into what its row shows and does. Init stores the tip and picks
 * the background and the button's look; the table's roles then read the row through its getters.
 * Taps go through unlock_, which calls back to switch the look once a fee tip has opened. Until
 * Init has run, the texts are empty and taps do nothing.
 */
#include "tips/today_tip_item.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<TodayTipItem>;

namespace {
QString text(const std::optional<TodayTip>& tip, std::string TodayTip::*field) {
    return tip ? QString::fromStdString((*tip).*field) : QString();
}
}  // namespace

// The row itself is a sprite (tinted).
const ScreenTable<TodayTipItem> TodayTipItem::table = [] {
    // The button keeps its FreeLabel because chooseLook can return Free for these rows. A tap asks
    // only to view; paying follows a confirmation when the server asks for one.
    ScreenTable<TodayTipItem> t{"TodayTipItem", K::Sprite,
                                withTipButton<TodayTipItem>(
                                    {
                                        W{"sprBg", K::Sprite}.color("background", &TodayTipItem::background),
                                        W{"lblHome", K::Label}.text("homeTeam", &TodayTipItem::homeTeam),
                                        W{"lblGuess", K::Label}.text("guestTeam", &TodayTipItem::guestTeam),
                                        W{"lblRateHome", K::Label}.text("homeRate", &TodayTipItem::homeRate),
                                        W{"lblChap", K::Label}.text("handicap", &TodayTipItem::handicap),
                                        W{"lblRateGuess", K::Label}.text("guestRate", &TodayTipItem::guestRate),
                                        W{"lblTime", K::Label}.text("kickOffTime", &TodayTipItem::kickOffTime),
                                        W{"lblDay", K::Label}.text("kickOffDay", &TodayTipItem::kickOffDay),
                                    },
                                    MD_OP(TodayTipItem, ClickXemTip))};
    // The group header names the league; the row carries it too, for whoever names the row alone.
    t.roles.push_back({Shows::Text, "league", [](const TodayTipItem& r) { return QVariant(r.league()); }});
    return t;
}();

// unlock_ receives *this while the row is still being built, which works because TipUnlock's
// constructor only stores the address.
TodayTipItem::TodayTipItem(PanelManager& app, QColor colorChan, QColor colorLe)
    : ColorChan(colorChan),
      ColorLe(colorLe),
      app_(app),
      unlock_(app, UnlockKind{QStringLiteral("VIEW_TIP_TODAY"), QStringLiteral("BUY_TIP_TODAY")}, *this, [this] {
          // Copies of the flow outlive the row while a request is out, so this may run only after
          // TipUnlock has checked the row's liveness.
          look_ = TipLook::Unlocked;
          changed();
      }) {}

void TodayTipItem::SetBackground(int position) {
    background_ = position % 2 != 0 ? ColorLe : ColorChan;
    changed();
}

void TodayTipItem::Init(const md::TodayTip& tip, int position) {
    TodayTip = tip;
    background_ = position % 2 != 0 ? ColorLe : ColorChan;
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    // The device is asked only when logged out. A fee tip with CustomerMatcheId 5 is Unlocked when
    // logged in, but Priced when logged out unless its content is kept.
    look_ = chooseLook(tip, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(tip.Id));
    changed();
}

// The member TodayTip hides the struct's name, but a name before :: is looked up among types and
// namespaces only, so &TodayTip::Name still finds the struct's field.
QString TodayTipItem::league() const { return text(TodayTip, &TodayTip::Name); }
QString TodayTipItem::homeTeam() const { return text(TodayTip, &TodayTip::HomeTeam); }
QString TodayTipItem::guestTeam() const { return text(TodayTip, &TodayTip::GuestTeam); }
QString TodayTipItem::homeRate() const { return text(TodayTip, &TodayTip::PrizeHome); }
QString TodayTipItem::handicap() const { return text(TodayTip, &TodayTip::Handicap); }
QString TodayTipItem::guestRate() const { return text(TodayTip, &TodayTip::PrizeAway); }
QString TodayTipItem::price() const { return TodayTip ? formatCoins(TodayTip->Price) : QString(); }

QString TodayTipItem::kickOff(QStringView pattern) const {
    const auto at = TodayTip ? readServerTime(TodayTip->EndTime) : std::nullopt;
    // Time and day come from the same converted moment: 20:00 UTC shown at UTC+7 reads 03:00 with
    // the next day's date.
    return at ? formatDateTime(at->toTimeZone(app_.platform().clock.zone()), pattern) : QString();
}

// Needs a tip to be set; both callers check first. Comparing with 0 avoids narrowing, which would
// turn a flag of 4294967296 into 0.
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
