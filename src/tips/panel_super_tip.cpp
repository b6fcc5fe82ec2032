#include "tips/panel_super_tip.h"

#include "core/panel_manager.h"
#include "tips/panel_main.h"
#include "tips/super_tip.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<PanelSuperTip>;

// Rows placed under GridTip by position; the list caption and the way home show with a list, the
// empty-list notice without one (its label's empty text shows the screen's caption).
const ScreenTable<PanelSuperTip> PanelSuperTip::table{
    "PanelSuperTip",
    {
        {"lblnoidung", K::Label, &PanelSuperTip::lblnoidung},
        {"ScrollTip", K::ScrollView, &PanelSuperTip::ScrollTip},
        {"ScrollTip/GridTip", K::Panel, &PanelSuperTip::GridTip},
        {"goMain", K::Panel, &PanelSuperTip::goMain},
        W{"lblThongBaoEmpty", K::Panel, &PanelSuperTip::lblThongBaoEmpty}.startHidden(),
        {"lblThongBaoEmpty/lblText", K::Label, &PanelSuperTip::lblThongBaoEmptyText},
        // The status line over the list and the refresh the pull gesture and F5 tap.
        {"lblListStatus", K::Label},
        {"BtnRefresh", K::Button, nullptr, MD_OP(PanelSuperTip, Refresh)},
        // After a failed fetch with no list to show: why, and a way to try again.
        W{"RefreshFailed", K::Panel, &PanelSuperTip::RefreshFailed}.startHidden(),
        {"RefreshFailed/BtnTryAgain", K::Button, nullptr, MD_OP(PanelSuperTip, TryAgain)},
    },
    {
        MD_OP(PanelSuperTip, Reset),
    }};

PanelSuperTip::PanelSuperTip(PanelManager& app, Widget* panel) : Screen(app, panel), Status(app) {
    bind(table);
    md::SuperTip::declareRoles(GridTip->records());
    Status.attach(child(QStringLiteral("lblListStatus")));
}

void PanelSuperTip::Refresh() { app_.PanelMain->RefreshSuperTips(); }

void PanelSuperTip::Reset() { GridTip->records()->reset(); }

void PanelSuperTip::TryAgain() { app_.PanelMain->OnSuperTipClick(); }

void PanelSuperTip::ShowRefreshFailed() {
    const bool none = rowCount() == 0;
    RefreshFailed->setVisible(none);
    if (!none) return;
    // Neither the list's caption nor the no-list notice: no list came.
    lblnoidung->hide();
    goMain->hide();
    lblThongBaoEmpty->hide();
}

void PanelSuperTip::InitTip(const std::optional<std::vector<DataSuperTip>>& list) {
    Reset();
    RefreshFailed->hide();
    if (!list) {
        lblnoidung->hide();
        goMain->hide();
        lblThongBaoEmpty->show();
        return;
    }
    std::vector<std::unique_ptr<ListRow>> rows;
    for (const DataSuperTip& tip : *list) {
        auto item = std::make_unique<md::SuperTip>(app_);
        item->Init(tip);
        rows.push_back(std::move(item));
    }
    GridTip->records()->reset(std::move(rows));
    lblnoidung->show();
    goMain->show();
    lblThongBaoEmpty->hide();
}

void PanelSuperTip::SetEmptyNotice(const QString& text) {
    if (!text.isEmpty()) lblThongBaoEmptyText->setText(text);
}

md::SuperTip* PanelSuperTip::row(int i) const { return GridTip->records()->rowAs<md::SuperTip>(i); }

int PanelSuperTip::rowCount() const { return GridTip->records()->size(); }

}  // namespace md
