#pragma once
// One row of the FAQ list: its number, the question and the answer.
#include <QString>

namespace md {

class Widget;

class FAQItem {
public:
    explicit FAQItem(Widget* row);

    Widget* LblThuTu;
    Widget* LblTieuDe;
    Widget* LblContent;

    void Init(int stt, const QString& tieude, const QString& noidung, Widget* scroll);

    // The row's widgets, built from the row template.
    static Widget* BuildRow(Widget* parent);

private:
    Widget* row_;
};

}  // namespace md
