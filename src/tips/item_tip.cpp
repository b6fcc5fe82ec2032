#include "tips/item_tip.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "tips/tip_looks.h"

namespace md {

Widget* ItemTip::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    // Built whole before it joins the list, so a view bound to the list sees a complete row.
    auto* row = new Widget(K::Panel, QStringLiteral("ItemTip"));
    new Widget(K::Label, QStringLiteral("lblTenGiai"), row);
    new Widget(K::Label, QStringLiteral("lblTime"), row);
    new Widget(K::Label, QStringLiteral("lblTeam1"), row);
    new Widget(K::Label, QStringLiteral("lblTeam2"), row);
    buildTipButton(row);
    parent->append(row);
    return row;
}

ItemTip::ItemTip(PanelManager& app, Widget* row)
    : lblTenGiai(row->require(QStringLiteral("lblTenGiai"))),
      lblTime(row->require(QStringLiteral("lblTime"))),
      lblTeam1(row->require(QStringLiteral("lblTeam1"))),
      lblTeam2(row->require(QStringLiteral("lblTeam2"))),
      lblTien(row->require(QStringLiteral("lblTien"))),
      BtnMuaTip(row->require(QStringLiteral("BtnMuaTip"))),
      FreeLabel(row->require(QStringLiteral("FreeLabel"))),
      SeeLabel(row->require(QStringLiteral("SeeLabel"))),
      BgBtnNap(row->require(QStringLiteral("BgBtnNap"))),
      app_(app),
      unlock_(app, UnlockKind{QStringLiteral("View_TIP_Detail"), QStringLiteral("BUY_TIP")}, row,
              [this] { applyLook(TipLook::Unlocked, lblTien, SeeLabel, FreeLabel, BgBtnNap); }) {
    BtnMuaTip->setAction([this] { ClickXemTip(); });
}

void ItemTip::Init(const md::TipHome& tip) {
    TipHome = tip;
    lblTenGiai->setText(QString::fromStdString(tip.Name));
    lblTime->setText(formatServerTime(tip.EndTime, app_.platform().clock.zone()));
    lblTeam1->setText(QString::fromStdString(tip.HomeTeam));
    lblTeam2->setText(QString::fromStdString(tip.GuestTeam));
    lblTien->setText(formatCoins(tip.Price));
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    applyLook(chooseLook(tip, app_.IsLogin, customerType), lblTien, SeeLabel, FreeLabel, BgBtnNap);
}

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

void ItemTip::ClickBuyTip() {
    if (!app_.IsLogin || !TipHome) {
        app_.ShowLoginPrompt();
        return;
    }
    unlock_.Pay(unlockTip());
}

}  // namespace md
