/*
 * Builds, binds and fills one FAQ row. BuildRow and the constructor work from the same table, so
 * the widget names it creates are those it binds; Init then sets the texts, which the roles read
 * back from the labels.
 */
#include "support/faq_item.h"

#include "platform/widgets.h"

namespace md {

using K = Widget::Kind;

const ScreenTable<FAQItem> FAQItem::table = [] {
    ScreenTable<FAQItem> t{"FAQItem",
                           {
                               {"LblThuTu", K::Label, &FAQItem::LblThuTu},
                               {"LblTieuDe", K::Label, &FAQItem::LblTieuDe},
                               {"LblContent", K::Label, &FAQItem::LblContent},
                           }};
    t.roles = {
        rowRole<FAQItem>("number", &FAQItem::number),
        rowRole<FAQItem>("question", &FAQItem::question),
        rowRole<FAQItem>("answer", &FAQItem::answer),
    };
    return t;
}();

Widget* FAQItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

FAQItem::FAQItem(Widget* row) : row_(row) { bindRow(table, *this, row); }

void FAQItem::Init(int stt, const QString& tieude, const QString& noidung, Widget* scroll) {
    LblThuTu->setText(QString::number(stt));
    LblTieuDe->setText(tieude);
    LblContent->setText(noidung);
    row_->setDragTarget(scroll);
    // Comes last because the roles read the labels directly, so all three texts must be in place.
    row_->rowChanged();
}

}  // namespace md
