#include "tips/panel_home.h"

#include "core/panel_manager.h"
#include "tips/item_tip.h"

namespace md {

PanelHome::PanelHome(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      ScrollviewTip(child(QStringLiteral("ScrollviewTip"))),
      GridTip(child(QStringLiteral("GridTip"))),
      RefreshFailed(child(QStringLiteral("RefreshFailed"))) {
    RefreshFailed->hide();
    child(QStringLiteral("BtnTryAgain"))->setAction([this] { app_.RefreshHome(); });
    app.operations().add(QStringLiteral("PanelHome.TryAgain"), [this] { app_.RefreshHome(); });
}

void PanelHome::ShowRefreshFailed() { RefreshFailed->setVisible(GridTip->childCount() == 0); }

void PanelHome::Init(const std::optional<std::vector<TipHome>>& list) {
    const RowTemplate& rowTemplate = app_.TipRowTemplate;
    RefreshFailed->hide();
    GridTip->destroyChildren();
    if (!list) return;
    const AppendBatch batch(GridTip);  // the view hears of the new rows once
    for (const TipHome& tip : *list) {
        Widget* row = rowTemplate(GridTip);
        auto item = std::make_shared<ItemTip>(app_, row);
        item->Init(tip);
        row->setController(item);
        row->setDragTarget(ScrollviewTip);
    }
    GridTip->relayout();
}

ItemTip* PanelHome::row(int i) const {
    Widget* r = GridTip->childAt(i);
    return r ? r->controller<ItemTip>() : nullptr;
}

}  // namespace md
