#pragma once
// The three looks of a tip's action button, shared by every kind of tip row.
#include "core/screen.h"

#include <QColor>

namespace md {

class Widget;
class PanelManager;

enum class TipLook { Free, Unlocked, Priced };

inline const QColor kFreeColor{0, 151, 0, 255};
inline const QColor kUnlockedColor{0, 115, 175, 255};
inline const QColor kPricedColor{122, 3, 3, 255};

// Free when the tip costs nothing; unlocked when its content is open to the user; priced otherwise.
// Logged in, the server decides: the user bought it or the account opens every tip. Logged out, the
// device does: a tip bought earlier whose content is kept here opens from it (a start-up whose log-in
// found no server), while the server's "bought" mark of a kept list opens nothing without a log-in.
// The look of a tip that is paid for, whatever its fee flag says (super tips have no free look).
template <class Tip>
TipLook choosePaidLook(const Tip& tip, bool loggedIn, int customerType, bool keptOnDevice) {
    const bool bought = tip.CustomerMatcheId && *tip.CustomerMatcheId > 0;
    const bool open = loggedIn ? bought || customerType > 0 : keptOnDevice;
    return open ? TipLook::Unlocked : TipLook::Priced;
}

template <class Tip>
TipLook chooseLook(const Tip& tip, bool loggedIn, int customerType, bool keptOnDevice) {
    if (tip.IsFee == 0) return TipLook::Free;
    return choosePaidLook(tip, loggedIn, customerType, keptOnDevice);
}

// A tip row's table: its own widgets, then the action button every tip row carries (BtnMuaTip
// holding BgBtnNap, lblTien, FreeLabel and SeeLabel), which runs `click`.
template <class Row>
std::vector<ScreenWidget<Row>> withTipButton(std::vector<ScreenWidget<Row>> own, ScreenOp<Row> click) {
    using K = Widget::Kind;
    own.push_back({"BtnMuaTip", K::Button, &Row::BtnMuaTip, std::move(click)});
    own.push_back({"BtnMuaTip/BgBtnNap", K::Sprite, &Row::BgBtnNap});
    own.push_back({"BtnMuaTip/lblTien", K::Label, &Row::lblTien});
    own.push_back({"BtnMuaTip/FreeLabel", K::Label, &Row::FreeLabel});
    own.push_back({"BtnMuaTip/SeeLabel", K::Label, &Row::SeeLabel});
    return own;
}

// Applies a look to a row's price label, captions and button background; a missing caption is skipped.
void applyLook(TipLook look, Widget* lblTien, Widget* seeLabel, Widget* freeLabel, Widget* background);

}  // namespace md
