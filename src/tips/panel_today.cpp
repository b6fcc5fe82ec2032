#include "tips/panel_today.h"

#include "core/panel_manager.h"
#include "tips/panel_main.h"
#include "tips/bang_dau_item.h"
#include "tips/panel_main.h"
#include "tips/today_tip_item.h"

namespace md {

PanelToday::PanelToday(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      tableToday(child(QStringLiteral("tableToday"))),
      Scroll(child(QStringLiteral("Scroll"))),
      GiaiDauToggle(child(QStringLiteral("GiaiDauToggle"))),
      ThoiGianToggle(child(QStringLiteral("ThoiGianToggle"))),
      Status(app, child(QStringLiteral("lblListStatus"))) {
    child(QStringLiteral("BtnRefresh"))->setAction([&app] { app.PanelMain->RefreshToday(); });
    app.operations().add(QStringLiteral("PanelToday.Refresh"), [&app] { app.PanelMain->RefreshToday(); });
    // The toggles show the ordering of the last list; a tap only asks for the other one.
    for (Widget* t : {GiaiDauToggle, ThoiGianToggle}) t->setSwitchOnTap(false);
    GiaiDauToggle->setAction([&app] { app.PanelMain->OnTodayClick(); });
    ThoiGianToggle->setAction([&app] { app.PanelMain->OnTodayClick2(); });
}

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
