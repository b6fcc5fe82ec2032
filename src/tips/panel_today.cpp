#include "tips/panel_today.h"

#include "core/panel_manager.h"
#include "tips/bang_dau_item.h"
#include "tips/panel_main.h"
#include "tips/today_tip_item.h"

namespace md {

using K = Widget::Kind;

// The two ordering toggles over a scrolled table of group headers.
const ScreenTable<PanelToday> PanelToday::table{"PanelToday", {
    {"GiaiDauToggle", K::Toggle, &PanelToday::GiaiDauToggle, MD_OP(PanelToday, OrderByLeague)},
    {"ThoiGianToggle", K::Toggle, &PanelToday::ThoiGianToggle, MD_OP(PanelToday, OrderByTime)},
    {"Scroll", K::ScrollView, &PanelToday::Scroll},
    {"Scroll/tableToday", K::Grid, &PanelToday::tableToday},
    // The status line over the list and the refresh the pull gesture and F5 tap.
    {"lblListStatus", K::Label},
    {"BtnRefresh", K::Button, nullptr, MD_OP(PanelToday, Refresh)},
}};

PanelToday::PanelToday(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      preBangDau(&BangDauItem::BuildRow),
      todayItemTip(&TodayTipItem::BuildRow),
      ColorChan(0x16, 0x26, 0x3F, 255),  // the card colour
      ColorLe(0x1B, 0x2D, 0x48, 255),
      Status(app) {
    bind(table);
    Status.attach(child(QStringLiteral("lblListStatus")));
    for (Widget* t : {GiaiDauToggle, ThoiGianToggle}) t->setSwitchOnTap(false);
}

void PanelToday::OrderByLeague() { app_.PanelMain->OnTodayClick(); }

void PanelToday::OrderByTime() { app_.PanelMain->OnTodayClick2(); }

void PanelToday::Refresh() { app_.PanelMain->RefreshToday(); }

PanelToday::~PanelToday() {
    app_.platform().timers.stop(checkTimer_);
}

void PanelToday::Init(const std::optional<TodayGroups>& groups) {
    tableToday->destroyChildren();
    if (groups) {
        const AppendBatch batch(tableToday);  // the view hears of the new groups once
        for (const auto& [key, tips] : *groups) {
            if (tips.empty()) continue;
            Widget* header = preBangDau(tableToday);
            auto item = std::make_shared<BangDauItem>(app_, header, tableToday, HeaderTweenMs, ColorChan, ColorLe);
            header->setController(item);
            item->Init(tips, todayItemTip, Scroll);
        }
    }
    GiaiDauToggle->setOn(Id == 1, false);
    ThoiGianToggle->setOn(Id != 1, false);
    Check = true;
    LayoutWhenChecked();
    for (Widget* h : tableToday->children()) {
        auto* group = h->controller<BangDauItem>();
        for (int i = 0; i < group->gridToday->childCount(); ++i)
            if (auto* row = group->row(i)) row->SetBackground(i);
    }
}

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
