/*
 * Holds one tip of the home list and supplies the texts and button look its row displays. Init
 * stores the tip and chooses the look from the login state, the customer type and what the device
 * keeps. The click handlers pass a summary of the tip to the unlock flow, whose callback changes
 * the look to unlocked and announces the change.
 */
#include "tips/item_tip.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<ItemTip>;

const ScreenTable<ItemTip> ItemTip::table{"ItemTip", withTipButton<ItemTip>(
                                                         {
                                                             W{"lblTenGiai", K::Label}.text("league", &ItemTip::league),
                                                             W{"lblTime", K::Label}.text("kickOff", &ItemTip::kickOff),
                                                             W{"lblTeam1", K::Label}.text("homeTeam", &ItemTip::homeTeam),
                                                             W{"lblTeam2", K::Label}.text("guestTeam", &ItemTip::guestTeam),
                                                         },
                                                         MD_OP(ItemTip, ClickXemTip))};

ItemTip::ItemTip(PanelManager& app)
    : app_(app), unlock_(app, UnlockKind{QStringLiteral("View_TIP_Detail"), QStringLiteral("BUY_TIP")}, *this, [this] {
          look_ = TipLook::Unlocked;
          changed();
      }) {}

void ItemTip::Init(md::TipHome tip) {
    // Without user data the customer type counts as 0.
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    // The device's kept tips are consulted only when logged out; for a logged-in user that
    // argument is false. The look is chosen before the next line moves the tip away.
    look_ = chooseLook(tip, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(tip.Id));
    TipHome = std::move(tip);
    changed();
}

// This and the other text getters return an empty string until Init has supplied a tip.
QString ItemTip::league() const { return TipHome ? QString::fromStdString(TipHome->Name) : QString(); }
QString ItemTip::kickOff() const {
    // The kick-off is formatted for the zone of the app's clock.
    return TipHome ? formatServerTime(TipHome->EndTime, app_.platform().clock.zone()) : QString();
}
QString ItemTip::homeTeam() const { return TipHome ? QString::fromStdString(TipHome->HomeTeam) : QString(); }
QString ItemTip::guestTeam() const { return TipHome ? QString::fromStdString(TipHome->GuestTeam) : QString(); }
QString ItemTip::price() const { return TipHome ? formatCoins(TipHome->Price) : QString(); }

UnlockTip ItemTip::unlockTip() const {
    // Dereferences the tip without a check, so callers must first make sure there is one, as both
    // click handlers do.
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

void ItemTip::ClickBuyTip() {
    // Paying requires a login as well as a tip, whereas viewing requires only the tip.
    if (!app_.IsLogin || !TipHome) {
        app_.ShowLoginPrompt();
        return;
    }
    unlock_.Pay(unlockTip());
}

}  // namespace md
