#pragma once
// One row of the FAQ list: its number, the question and the answer.
#include <QString>
#include "core/screen.h"

namespace md {

class Widget;

class FAQItem {
public:
    explicit FAQItem(Widget* row);

    Widget* LblThuTu = nullptr;
    Widget* LblTieuDe = nullptr;
    Widget* LblContent = nullptr;

    void Init(int stt, const QString& tieude, const QString& noidung, Widget* scroll);

    // What the view shows of the question (its roles).
    QString number() const { return LblThuTu->text(); }
    QString question() const { return LblTieuDe->text(); }
    QString answer() const { return LblContent->text(); }

    // The row's widgets, built from the row template.
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<FAQItem> table;

private:
    Widget* row_ = nullptr;
};

}  // namespace md
