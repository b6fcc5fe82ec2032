/*
 * Fills one home-list row from a tip and turns its two taps into unlock requests. The constructor
 * binds the row's widgets through the table, Init stores the tip and draws it, and the taps hand
 * the stored tip to unlock_, whose callback redraws the button as unlocked. A tap before Init
 * finds no tip and ends in the login prompt.
 */
#include "tips/item_tip.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "tips/tip_looks.h"

namespace md {

using K = Widget::Kind;

const ScreenTable<ItemTip> ItemTip::table{"ItemTip", withTipButton<ItemTip>({
    {"lblTenGiai", K::Label, &ItemTip::lblTenGiai},
    {"lblTime", K::Label, &ItemTip::lblTime},
    {"lblTeam1", K::Label, &ItemTip::lblTeam1},
    {"lblTeam2", K::Label, &ItemTip::lblTeam2},
}, MD_OP(ItemTip, ClickXemTip))};

Widget* ItemTip::BuildRow(Widget* parent) { return buildRow(table, parent); }

ItemTip::ItemTip(PanelManager& app, Widget* row)
    : app_(app),
      unlock_(app, UnlockKind{QStringLiteral("View_TIP_Detail"), QStringLiteral("BUY_TIP")}, row,
              [this] { applyLook(TipLook::Unlocked, lblTien, SeeLabel, FreeLabel, BgBtnNap); }) {
    bindRow(table, *this, row);
}

void ItemTip::Init(const md::TipHome& tip) {
    TipHome = tip;
    lblTenGiai->setText(QString::fromStdString(tip.Name));
    lblTime->setText(formatServerTime(tip.EndTime, app_.platform().clock.zone()));
    lblTeam1->setText(QString::fromStdString(tip.HomeTeam));
    lblTeam2->setText(QString::fromStdString(tip.GuestTeam));
    lblTien->setText(formatCoins(tip.Price));
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    // The store is asked about a kept copy only while logged out; for a logged-in user that
    // argument is false.
    applyLook(chooseLook(tip, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(tip.Id)), lblTien, SeeLabel, FreeLabel, BgBtnNap);
}

// Dereferences TipHome unchecked, so callers must test it first, as both taps do.
UnlockTip ItemTip::unlockTip() const {
    return UnlockTip{TipHome->Id, TipHome->Price, TipHome->IsFee, QString(), TipHome->IsFee != 0};
}

void ItemTip::ClickXemTip() {
    // Logged out, the flow still opens a tip this device kept (a start-up without a network).
    if (!TipHome) {
        app_.ShowLoginPrompt();
        return;
    }
    unlock_.View(unlockTip());
}

// Paying needs a login as well as a tip, so a logged-out tap stops here even where ClickXemTip
// would go on.
void ItemTip::ClickBuyTip() {
    if (!app_.IsLogin || !TipHome) {
        app_.ShowLoginPrompt();
        return;
    }
    unlock_.Pay(unlockTip());
}

}  // namespace md
