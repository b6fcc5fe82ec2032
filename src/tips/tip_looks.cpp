/*
 * Turns a look into widget state: at most one of the three captions is visible, and the background
 * takes the colour of that look.
 */
#include "tips/tip_looks.h"

#include "platform/widgets.h"

namespace md {

void applyLook(TipLook look, Widget* lblTien, Widget* seeLabel, Widget* freeLabel, Widget* background) {
    lblTien->setVisible(look == TipLook::Priced);
    seeLabel->setVisible(look == TipLook::Unlocked);
    if (freeLabel) freeLabel->setVisible(look == TipLook::Free);
    background->setColor(look == TipLook::Free ? kFreeColor : look == TipLook::Unlocked ? kUnlockedColor : kPricedColor);
}

}  // namespace md
