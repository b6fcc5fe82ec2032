#pragma once
// One row of the home list.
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
    Widget* lblTenGiai;
    Widget* lblTime;
    Widget* lblTeam1;
    Widget* lblTeam2;
    Widget* lblTien;
    Widget* BtnMuaTip;
    Widget* FreeLabel;
    Widget* SeeLabel;
    Widget* BgBtnNap;

    void Init(const md::TipHome& tip);
    void ClickXemTip();
    void ClickBuyTip();

    // The row's widgets, built from the row template.
    static Widget* BuildRow(Widget* parent);

private:
    UnlockTip unlockTip() const;
    PanelManager& app_;
    TipUnlock unlock_;
};

}  // namespace md
