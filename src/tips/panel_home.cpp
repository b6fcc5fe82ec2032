#include "tips/panel_home.h"

#include "core/panel_manager.h"
#include "tips/item_tip.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<PanelHome>;

const ScreenTable<PanelHome> PanelHome::table{"PanelHome", {
    {"ScrollviewTip", K::ScrollView, &PanelHome::ScrollviewTip},
    {"ScrollviewTip/GridTip", K::Grid, &PanelHome::GridTip},
    W{"RefreshFailed", K::Panel, &PanelHome::RefreshFailed}.startHidden(),
    {"RefreshFailed/BtnTryAgain", K::Button, nullptr, {"TryAgain", [](PanelHome& s, const Json&) {
         s.app_.RefreshHome();
         return Json();
     }}},
    // The status line over the list and the refresh the pull gesture and F5 tap.
    {"lblListStatus", K::Label},
    {"BtnRefresh", K::Button, nullptr, MD_OP(PanelHome, Refresh)},
}};

PanelHome::PanelHome(PanelManager& app, Widget* panel) : Screen(app, panel), Status(app) {
    bind(table);
    Status.attach(child(QStringLiteral("lblListStatus")));
}

void PanelHome::ShowRefreshFailed() {
    // The rows were drawn for whoever was logged in then; a log-out since (its bought content gone
    // with it) would leave them looking bought to a user they no longer open for.
    for (int i = 0; ItemTip* r = row(i); ++i)
        if (r->TipHome) r->Init(md::TipHome(*r->TipHome));
    RefreshFailed->setVisible(GridTip->childCount() == 0);
}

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
