#include "tips/panel_home.h"

#include "core/panel_manager.h"
#include "tips/item_tip.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<PanelHome>;

const ScreenTable<PanelHome> PanelHome::table{"PanelHome",
                                              {
                                                  {"ScrollviewTip", K::ScrollView, &PanelHome::ScrollviewTip},
                                                  {"ScrollviewTip/GridTip", K::Grid, &PanelHome::GridTip},
                                                  W{"RefreshFailed", K::Panel, &PanelHome::RefreshFailed}.startHidden(),
                                                  {"RefreshFailed/BtnTryAgain",
                                                   K::Button,
                                                   nullptr,
                                                   {"TryAgain",
                                                    [](PanelHome& s, const Json&) {
                                                        s.app_.RefreshHome();
                                                        return Json();
                                                    }}},
                                                  // The status line over the list and the refresh the pull gesture and F5 tap.
                                                  {"lblListStatus", K::Label},
                                                  {"BtnRefresh", K::Button, nullptr, MD_OP(PanelHome, Refresh)},
                                              }};

PanelHome::PanelHome(PanelManager& app, Widget* panel) : Screen(app, panel), Status(app) {
    bind(table);
    ItemTip::declareRoles(GridTip->records());
    Status.attach(child(QStringLiteral("lblListStatus")));
}

void PanelHome::ShowRefreshFailed() {
    // The rows were drawn for whoever was logged in then; a log-out since (its bought content gone
    // with it) would leave them looking bought to a user they no longer open for.
    for (int i = 0; ItemTip* r = row(i); ++i)
        if (r->TipHome) r->Init(md::TipHome(*r->TipHome));
    RefreshFailed->setVisible(rowCount() == 0);
}

void PanelHome::Refresh() {
    if (Status.updating()) return;
    Status.Updating();
    app_.LogEvent(QStringLiteral("GetTipHome"));
    // The refresh belongs to the list on view: leaving home abandons it, and its line then says how
    // old the list is.
    RequestOptions options{Purpose::HomeList, false, panel_, [this](Drop) { app_.KeptListNotRefreshed(KeptList::Home); }};
    app_.api().send(Endpoint::get(QStringLiteral("api/match/tiplimit")), std::move(options), [this](const Answer& a) {
        if (a.ok()) {
            app_.Guard([&] {
                const Json& data = a.data();
                auto list = data.is_null() ? std::nullopt : std::optional(decodeList<TipHome>(data));
                app_.offline().keep(KeptList::Home, data, a.dataText());  // before the rows hold memory (ShowHomeTips)
                Init(std::move(list));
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

void PanelHome::Init(std::optional<std::vector<TipHome>> list) {
    RefreshFailed->hide();
    std::vector<std::unique_ptr<ListRow>> rows;
    if (list) {
        rows.reserve(list->size());
        for (TipHome& tip : *list) {
            auto item = std::make_unique<ItemTip>(app_);
            item->Init(std::move(tip));
            rows.push_back(std::move(item));
        }
    }
    GridTip->records()->reset(std::move(rows));  // the view hears of the new list once
    if (list) GridTip->relayout();
}

ItemTip* PanelHome::row(int i) const { return GridTip->records()->rowAs<ItemTip>(i); }

int PanelHome::rowCount() const { return GridTip->records()->size(); }

}  // namespace md
