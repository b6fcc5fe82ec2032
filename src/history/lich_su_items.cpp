/*
 * Builds and fills the rows of the two history lists. A static table per row type creates the
 * labels and declares the roles; the constructor binds the labels to the controller's fields, and
 * Init() then writes a record into them. The role getters read the labels back, so the labels
 * themselves hold what the view shows. A coin row also keeps its record for the tap.
 */
#include "history/lich_su_items.h"

#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/format.h"

namespace md {

namespace {
// Capital MM is the month; lower-case mm would print minutes. 5 March 2024 gives "05/03/2024".
QString dayOf(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
}  // namespace

using K = Widget::Kind;

// The whole row is the button that shows the movement's reason.
const ScreenTable<LichSuItemXu> LichSuItemXu::table = [] {
    ScreenTable<LichSuItemXu> t{"LichSuItemXu",
                                K::Button,
                                {
                                    {"LblTime", K::Label, &LichSuItemXu::LblTime},
                                    {"LblXu", K::Label, &LichSuItemXu::LblXu},
                                    {"LblLydo", K::Label, &LichSuItemXu::LblLydo},
                                    {"LblSoDu", K::Label, &LichSuItemXu::LblSoDu},
                                }};
    // No widget here declares a role, so this order alone numbers them: "time" is Qt::UserRole,
    // "amount" is one more, "balance" four more. The list must be complete before rowRoles() first
    // runs, as its result is cached.
    t.roles = {
        rowRole<LichSuItemXu>("time", &LichSuItemXu::time),
        rowRole<LichSuItemXu>("amount", &LichSuItemXu::amount),
        rowRole<LichSuItemXu>("amountColor", &LichSuItemXu::amountColor),
        rowRole<LichSuItemXu>("reason", &LichSuItemXu::reason),
        rowRole<LichSuItemXu>("balance", &LichSuItemXu::balance),
    };
    return t;
}();

Widget* LichSuItemXu::BuildRow(Widget* parent) { return buildRow(table, parent); }

LichSuItemXu::LichSuItemXu(PanelManager& app, Widget* row, QColor colorAm, QColor colorDuong)
    : ColorAm(colorAm), ColorDuong(colorDuong), app_(app) {
    bindRow(table, *this, row);
    // The table only describes widgets below the row, so the row's own tap is set here. It
    // captures `this`: the controller must outlive any tap.
    row->setAction([this] { ShowDetail(); });
}

void LichSuItemXu::Init(const LichSuXu& record) {
    // Copied for ShowDetail(), which may run long after `record` is gone.
    item = record;
    LblTime->setText(dayOf(record.CreatedAt));
    // A coin value of 500 gets a leading "+" and ColorDuong; 0 falls to the other branch, with no
    // plus sign and ColorAm.
    if (record.Coin > 0) {
        LblXu->setText(QStringLiteral("+") + formatCoins(record.Coin));
        LblXu->setColor(ColorDuong);
    } else {
        LblXu->setText(formatCoins(record.Coin));
        LblXu->setColor(ColorAm);
    }
    LblSoDu->setText(formatCoins(record.LastCoin));
    // The labels sit directly below the row, so the parent is the row itself. Called last, when
    // the labels already hold the new values.
    LblTime->parentWidget()->rowChanged();
}

void LichSuItemXu::ShowDetail() {
    // Empty until Init() has run; a tap before that does nothing.
    if (!item) return;
    app_.PanelPopup->SetupPopup(QString::fromStdString(item->Description));
}

const ScreenTable<LichSuItemIAP> LichSuItemIAP::table = [] {
    ScreenTable<LichSuItemIAP> t{"LichSuItemIAP",
                                 {
                                     {"LblTime", K::Label, &LichSuItemIAP::LblTime},
                                     {"Lblxu", K::Label, &LichSuItemIAP::Lblxu},
                                     {"LblLydo", K::Label, &LichSuItemIAP::LblLydo},
                                 }};
    t.roles = {
        rowRole<LichSuItemIAP>("time", &LichSuItemIAP::time),
        rowRole<LichSuItemIAP>("price", &LichSuItemIAP::price),
        rowRole<LichSuItemIAP>("description", &LichSuItemIAP::description),
    };
    return t;
}();

Widget* LichSuItemIAP::BuildRow(Widget* parent) { return buildRow(table, parent); }

LichSuItemIAP::LichSuItemIAP(PanelManager&, Widget* row) { bindRow(table, *this, row); }

void LichSuItemIAP::Init(const LichsuIAPItem& record) {
    LblTime->setText(dayOf(record.CreatedAt));
    LblLydo->setText(QString::fromStdString(record.Description));
    // Joined without a space: "9.99" and "USD" show as "9.99USD".
    Lblxu->setText(QString::fromStdString(record.Price + record.Currency));
    LblTime->parentWidget()->rowChanged();
}

}  // namespace md
