#include "tips/panel_super_tip.h"

#include "core/panel_manager.h"
#include "tips/panel_main.h"
#include "tips/super_tip.h"

namespace md {

PanelSuperTip::PanelSuperTip(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      ScrollTip(child(QStringLiteral("ScrollTip"))),
      GridTip(child(QStringLiteral("GridTip"))),
      lblnoidung(child(QStringLiteral("lblnoidung"))),
      goMain(child(QStringLiteral("goMain"))),
      lblThongBaoEmpty(child(QStringLiteral("lblThongBaoEmpty"))),
      lblThongBaoEmptyText(lblThongBaoEmpty->w(QStringLiteral("lblText"))),
      Status(app, child(QStringLiteral("lblListStatus"))) {
    child(QStringLiteral("BtnRefresh"))->setAction([&app] { app.PanelMain->RefreshSuperTips(); });
    app.operations().add(QStringLiteral("PanelSuperTip.Refresh"), [&app] { app.PanelMain->RefreshSuperTips(); });
    if (!lblThongBaoEmptyText) throw std::logic_error("screen definition lacks lblThongBaoEmpty/lblText");
    app.operations().add(QStringLiteral("PanelSuperTip.Reset"), [this] { Reset(); });
}

void PanelSuperTip::Reset() {
    while (Widget* row = GridTip->detachFirst()) delete row;
}

void PanelSuperTip::InitTip(const std::optional<std::vector<DataSuperTip>>& list) {
    Reset();
    if (!list) {
        lblnoidung->hide();
        goMain->hide();
        lblThongBaoEmpty->show();
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        Widget* row = SuperTipTemplate(GridTip);
        auto item = std::make_shared<md::SuperTip>(app_, row);
        row->setController(item);
        item->Init((*list)[i], ScrollTip);
        row->setPos(rowPosition(int(i)));
    }
    lblnoidung->show();
    goMain->show();
    lblThongBaoEmpty->hide();
}

void PanelSuperTip::SetEmptyNotice(const QString& text) {
    if (!text.isEmpty()) lblThongBaoEmptyText->setText(text);
}

md::SuperTip* PanelSuperTip::row(int i) const {
    Widget* r = GridTip->childAt(i);
    return r ? r->controller<md::SuperTip>() : nullptr;
}

}  // namespace md
