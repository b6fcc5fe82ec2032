#pragma once
// The three looks of a tip's action button, shared by every kind of tip row.
#include "core/screen.h"

#include <QColor>
#include <deque>
#include <string>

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

// The button's background in each look.
inline QColor lookColor(TipLook look) {
    return look == TipLook::Free ? kFreeColor : look == TipLook::Unlocked ? kUnlockedColor : kPricedColor;
}

// A tip row's table: its own widgets, then the action button every tip row carries (`button`,
// holding BgBtnNap, lblTien, SeeLabel and, unless `withFree` is false, FreeLabel), which runs
// `click`. The row gives `look()` and `price()`; the roles are the button's colour (`buttonColor`),
// the price (`price`) and which caption shows (`priced`, `seen`, `free`).
template <class Row>
std::vector<ScreenWidget<Row>> withTipButton(std::vector<ScreenWidget<Row>> own, ScreenOp<Row> click,
                                             const char* button = "BtnMuaTip", bool withFree = true) {
    using K = Widget::Kind;
    using W = ScreenWidget<Row>;
    const std::string at = std::string(button) + "/";
    // The paths outlive the table (a deque never moves what it holds).
    static std::deque<std::string> paths;
    auto path = [&](const char* name) {
        paths.push_back(at + name);
        return paths.back().c_str();
    };
    own.push_back({button, K::Button, nullptr, std::move(click)});
    own.push_back(W{path("BgBtnNap"), K::Sprite}.color("buttonColor", [](const Row& r) { return lookColor(r.look()); }));
    own.push_back(
        W{path("lblTien"), K::Label}.text("price", [](const Row& r) { return r.price(); }).shown("priced", [](const Row& r) {
            return r.look() == TipLook::Priced;
        }));
    if (withFree)
        own.push_back(W{path("FreeLabel"), K::Label}.shown("free", [](const Row& r) { return r.look() == TipLook::Free; }));
    own.push_back(W{path("SeeLabel"), K::Label}.shown("seen", [](const Row& r) { return r.look() == TipLook::Unlocked; }));
    return own;
}

}  // namespace md
