#include "tips/panel_today.h"

#include "core/panel_manager.h"
#include "tips/bang_dau_item.h"
#include "tips/panel_main.h"
#include "tips/today_tip_item.h"

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<PanelToday>;

// The two ordering toggles over a scrolled table of group headers.
const ScreenTable<PanelToday> PanelToday::table{
    "PanelToday",
    {
        {"GiaiDauToggle", K::Toggle, &PanelToday::GiaiDauToggle, MD_OP(PanelToday, OrderByLeague)},
        {"ThoiGianToggle", K::Toggle, &PanelToday::ThoiGianToggle, MD_OP(PanelToday, OrderByTime)},
        {"Scroll", K::ScrollView, &PanelToday::Scroll},
        {"Scroll/tableToday", K::Grid, &PanelToday::tableToday},
        // The status line over the list and the refresh the pull gesture and F5 tap.
        {"lblListStatus", K::Label},
        {"BtnRefresh", K::Button, nullptr, MD_OP(PanelToday, Refresh)},
        // After a failed fetch with no list to show: why, and a way to try again.
        W{"RefreshFailed", K::Panel, &PanelToday::RefreshFailed}.startHidden(),
        {"RefreshFailed/BtnTryAgain", K::Button, nullptr, MD_OP(PanelToday, TryAgain)},
    }};

PanelToday::PanelToday(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      preBangDau(&BangDauItem::BuildRow),
      ColorChan(0x16, 0x26, 0x3F, 255),  // the card colour
      ColorLe(0x1B, 0x2D, 0x48, 255),
      Status(app) {
    bind(table);
    declareWidgetRowRoles<BangDauItem>(tableToday->rowModel());
    Status.attach(child(QStringLiteral("lblListStatus")));
    for (Widget* t : {GiaiDauToggle, ThoiGianToggle}) t->setSwitchOnTap(false);
}

void PanelToday::OrderByLeague() { app_.PanelMain->OnTodayClick(); }

void PanelToday::OrderByTime() { app_.PanelMain->OnTodayClick2(); }

void PanelToday::Refresh() { app_.PanelMain->RefreshToday(); }

void PanelToday::TryAgain() {
    if (Id == 2) app_.PanelMain->OnTodayClick2();
    else app_.PanelMain->OnTodayClick();
}

void PanelToday::ShowRefreshFailed() { RefreshFailed->setVisible(tableToday->childCount() == 0); }

// Both timer callbacks capture this, so neither may run once the screen is gone.
PanelToday::~PanelToday() {
    app_.platform().timers.stop(checkTimer_);
    app_.platform().timers.stop(laterRowsTimer_);
}

void PanelToday::Init(std::optional<TodayGroups> groups) {
    RefreshFailed->hide();
    tableToday->destroyChildren();
    bool later = false;
    if (groups) {
        const AppendBatch batch(tableToday);  // the view hears of the new groups once
        size_t rows = 0;
        for (auto& [key, tips] : *groups) {
            if (tips.empty()) continue;
            Widget* header = preBangDau(tableToday);
            auto item = std::make_shared<BangDauItem>(app_, header, tableToday, HeaderTweenMs, ColorChan, ColorLe);
            header->setController(item);
            // The first frame shows the top of the list: the rows further down are built after it.
            const bool now = rows < size_t(kFirstRows);
            rows += tips.size();
            later = later || !now;
            item->Init(std::move(tips), Scroll, now);
        }
    }
    GiaiDauToggle->setOn(Id == 1, false);
    ThoiGianToggle->setOn(Id != 1, false);
    Check = true;
    LayoutWhenChecked();
    app_.platform().timers.stop(laterRowsTimer_);
    if (later)
        laterRowsTimer_ = app_.platform().timers.start(kLaterRowsMs, [this] {
            laterRowsTimer_ = 0;
            BuildLaterRows();
        });
}

// Stops the wait first, so a direct call is not followed by a second pass from the timer. Each
// child of tableToday must carry a BangDauItem controller, as the headers made in Init do, because
// the pointer is used unchecked.
void PanelToday::BuildLaterRows() {
    app_.platform().timers.stop(laterRowsTimer_);
    for (Widget* h : tableToday->children()) h->controller<BangDauItem>()->BuildRows();
}

// A wait already running serves later calls too, so several calls before it ends lay the table out
// once.
void PanelToday::LayoutWhenChecked() {
    if (checkTimer_) return;
    checkTimer_ = app_.platform().timers.start(0, [this] {
        checkTimer_ = 0;
        if (!Check) return;
        tableToday->setEnabled(true);
        tableToday->relayout();
        Check = false;
    });
}

BangDauItem* PanelToday::header(int i) const {
    Widget* h = tableToday->childAt(i);
    return h ? h->controller<BangDauItem>() : nullptr;
}

}  // namespace md
