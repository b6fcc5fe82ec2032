#include "history/lich_su_items.h"

#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/format.h"

namespace md {

namespace {
QString dayOf(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
}  // namespace

Widget* LichSuItemXu::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    // The whole row is the button that shows the movement's reason.
    auto* row = new Widget(K::Button, QStringLiteral("LichSuItemXu"));
    for (const char* n : {"LblTime", "LblXu", "LblLydo", "LblSoDu"}) new Widget(K::Label, QString::fromLatin1(n), row);
    parent->append(row);
    return row;
}

LichSuItemXu::LichSuItemXu(PanelManager& app, Widget* row, QColor colorAm, QColor colorDuong)
    : LblTime(row->require(QStringLiteral("LblTime"))),
      LblXu(row->require(QStringLiteral("LblXu"))),
      LblLydo(row->require(QStringLiteral("LblLydo"))),
      LblSoDu(row->require(QStringLiteral("LblSoDu"))),
      ColorAm(colorAm),
      ColorDuong(colorDuong),
      app_(app) {
    row->setAction([this] { ShowDetail(); });
}

void LichSuItemXu::Init(const LichSuXu& record) {
    item = record;
    LblTime->setText(dayOf(record.CreatedAt));
    if (record.Coin > 0) {
        LblXu->setText(QStringLiteral("+") + formatCoins(record.Coin));
        LblXu->setColor(ColorDuong);
    } else {
        LblXu->setText(formatCoins(record.Coin));
        LblXu->setColor(ColorAm);
    }
    LblSoDu->setText(formatCoins(record.LastCoin));
}

void LichSuItemXu::ShowDetail() {
    if (!item) return;
    app_.PanelPopup->SetupPopup(QString::fromStdString(item->Description));
}

Widget* LichSuItemIAP::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    auto* row = new Widget(K::Panel, QStringLiteral("LichSuItemIAP"));
    for (const char* n : {"LblTime", "Lblxu", "LblLydo"}) new Widget(K::Label, QString::fromLatin1(n), row);
    parent->append(row);
    return row;
}

LichSuItemIAP::LichSuItemIAP(PanelManager&, Widget* row)
    : LblTime(row->require(QStringLiteral("LblTime"))), Lblxu(row->require(QStringLiteral("Lblxu"))), LblLydo(row->require(QStringLiteral("LblLydo"))) {}

void LichSuItemIAP::Init(const LichsuIAPItem& record) {
    LblTime->setText(dayOf(record.CreatedAt));
    LblLydo->setText(QString::fromStdString(record.Description));
    Lblxu->setText(QString::fromStdString(record.Price + record.Currency));
}

}  // namespace md
