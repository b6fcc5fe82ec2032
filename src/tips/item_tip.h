#pragma once
// One row of the home list: its tip and the look of its action button.
#include "core/screen.h"
#include "tips/tip_home.h"
#include "tips/tip_looks.h"
#include "tips/tip_unlock.h"

namespace md {

class PanelManager;

class ItemTip : public TableRow<ItemTip> {
public:
    explicit ItemTip(PanelManager& app);

    std::optional<md::TipHome> TipHome;

    void Init(md::TipHome tip);
    void ClickXemTip();
    void ClickBuyTip();

    // What the row shows (its roles).
    QString league() const;
    QString kickOff() const;
    QString homeTeam() const;
    QString guestTeam() const;
    QString price() const;
    TipLook look() const { return look_; }

    static const ScreenTable<ItemTip> table;

private:
    UnlockTip unlockTip() const;
    PanelManager& app_;
    TipLook look_ = TipLook::Priced;
    TipUnlock unlock_;
};

}  // namespace md
