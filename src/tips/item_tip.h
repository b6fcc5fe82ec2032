/*
 * Holds the widgets, the tip and the unlock flow of one row; the tip stays empty until Init has
 * run.
 */
#pragma once
// One row of the home list.
#include "core/screen.h"
#include "tips/tip_home.h"
#include "tips/tip_unlock.h"

#include <QPointer>

namespace md {

class PanelManager;
class Widget;

class ItemTip {
public:
    ItemTip(PanelManager& app, Widget* row);

    std::optional<md::TipHome> TipHome;
    Widget* lblTenGiai = nullptr;
    Widget* lblTime = nullptr;
    Widget* lblTeam1 = nullptr;
    Widget* lblTeam2 = nullptr;
    Widget* lblTien = nullptr;
    Widget* BtnMuaTip = nullptr;
    Widget* FreeLabel = nullptr;
    Widget* SeeLabel = nullptr;
    Widget* BgBtnNap = nullptr;

    void Init(const md::TipHome& tip);
    void ClickXemTip();
    void ClickBuyTip();

    // The row's widgets, built from the row template.
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<ItemTip> table;

private:
    UnlockTip unlockTip() const;
    PanelManager& app_;
    // The callback given to it captures this ItemTip, so the row object has to stay at one
    // address: copying or moving it would leave the callback on the old one.
    TipUnlock unlock_;
};

}  // namespace md
