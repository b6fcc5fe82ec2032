#pragma once
// The rows of the history lists: a coin movement and an app-store payment.
#include "core/screen.h"
#include "history/lich_su_records.h"

#include <QColor>
#include <optional>

namespace md {

class PanelManager;
class Widget;

class LichSuItemXu {
public:
    LichSuItemXu(PanelManager& app, Widget* row, QColor colorAm, QColor colorDuong);

    Widget* LblTime = nullptr;
    Widget* LblXu = nullptr;
    Widget* LblLydo = nullptr;
    Widget* LblSoDu = nullptr;
    QColor ColorAm;     // amounts of zero or less
    QColor ColorDuong;  // credits
    std::optional<LichSuXu> item;

    void Init(const LichSuXu& record);

    // What the view shows of the movement (its roles).
    QString time() const { return LblTime->text(); }
    QString amount() const { return LblXu->text(); }
    QColor amountColor() const { return LblXu->color(); }
    QString reason() const { return LblLydo->text(); }
    QString balance() const { return LblSoDu->text(); }
    // A tap on the row: the movement's reason in the notice dialog.
    void ShowDetail();

    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<LichSuItemXu> table;

private:
    PanelManager& app_;
};

class LichSuItemIAP {
public:
    LichSuItemIAP(PanelManager& app, Widget* row);

    Widget* LblTime = nullptr;
    Widget* Lblxu = nullptr;
    Widget* LblLydo = nullptr;

    void Init(const LichsuIAPItem& record);

    // What the view shows of the payment (its roles).
    QString time() const { return LblTime->text(); }
    QString price() const { return Lblxu->text(); }
    QString description() const { return LblLydo->text(); }

    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<LichSuItemIAP> table;
};

}  // namespace md
