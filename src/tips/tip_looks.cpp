#include "tips/tip_looks.h"

#include "platform/widgets.h"

namespace md {

Widget* buildTipButton(Widget* row) {
    using K = Widget::Kind;
    auto* button = new Widget(K::Button, QStringLiteral("BtnMuaTip"), row);
    new Widget(K::Sprite, QStringLiteral("BgBtnNap"), button);
    new Widget(K::Label, QStringLiteral("lblTien"), button);
    new Widget(K::Label, QStringLiteral("FreeLabel"), button);
    new Widget(K::Label, QStringLiteral("SeeLabel"), button);
    return button;
}

void applyLook(TipLook look, Widget* lblTien, Widget* seeLabel, Widget* freeLabel, Widget* background) {
    lblTien->setVisible(look == TipLook::Priced);
    seeLabel->setVisible(look == TipLook::Unlocked);
    if (freeLabel) freeLabel->setVisible(look == TipLook::Free);
    background->setColor(look == TipLook::Free ? kFreeColor : look == TipLook::Unlocked ? kUnlockedColor : kPricedColor);
}

}  // namespace md
