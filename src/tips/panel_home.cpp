#include "tips/panel_home.h"

#include "core/panel_manager.h"
#include "tips/item_tip.h"

namespace md {

PanelHome::PanelHome(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      ScrollviewTip(child(QStringLiteral("ScrollviewTip"))),
      GridTip(child(QStringLiteral("GridTip"))),
      RefreshFailed(child(QStringLiteral("RefreshFailed"))),
      Status(app, child(QStringLiteral("lblListStatus"))) {
    RefreshFailed->hide();
    child(QStringLiteral("BtnTryAgain"))->setAction([this] { app_.RefreshHome(); });
    app.operations().add(QStringLiteral("PanelHome.TryAgain"), [this] { app_.RefreshHome(); });
    child(QStringLiteral("BtnRefresh"))->setAction([this] { Refresh(); });
    app.operations().add(QStringLiteral("PanelHome.Refresh"), [this] { Refresh(); });
}

void PanelHome::ShowRefreshFailed() { RefreshFailed->setVisible(GridTip->childCount() == 0); }

void PanelHome::Refresh() {
    if (Status.updating()) return;
    Status.Updating();
    app_.LogEvent(QStringLiteral("GetTipHome"));
    app_.api().send(Endpoint::get(QStringLiteral("api/match/tiplimit")), [this](const Answer& a) {
        if (a.ok()) {
            app_.Guard([&] {
                const Json& data = a.data();
                Init(data.is_null() ? std::nullopt : std::optional(decodeList<TipHome>(data)));
                app_.offline().keep(KeptList::Home, data);
                app_.offline().setShownFromDevice(KeptList::Home, false);
                Status.Clear();
            });
            if (Status.updating()) Status.Clear();
            return;
        }
        // The list on screen stays; a lost connection shows the kept copy, marked offline.
        if (shown() && app_.ShowKeptList(KeptList::Home, a)) return;
        Status.Clear();
        app_.ApplyFailure(a, AnswerPolicy{Logout::StoreZero, false});
        if (a.kind != AnswerKind::Unauthorized) ShowRefreshFailed();
    });
}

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
