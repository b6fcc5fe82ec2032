/*
 * Builds and fills one numbered question row from a shared widget table.
 */
#include "support/faq_item.h"

#include "platform/widgets.h"

namespace md {

using K = Widget::Kind;

const ScreenTable<FAQItem> FAQItem::table{"FAQItem", {
    {"LblThuTu", K::Label, &FAQItem::LblThuTu},
    {"LblTieuDe", K::Label, &FAQItem::LblTieuDe},
    {"LblContent", K::Label, &FAQItem::LblContent},
}};

Widget* FAQItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

// The label pointers stay null until bindRow fills them from the table BuildRow also uses, so
// `row` must have that layout.
FAQItem::FAQItem(Widget* row) : row_(row) { bindRow(table, *this, row); }

void FAQItem::Init(int stt, const QString& tieude, const QString& noidung, Widget* scroll) {
    LblThuTu->setText(QString::number(stt));
    LblTieuDe->setText(tieude);
    LblContent->setText(noidung);
    // Drags that begin on the row go to the list's scroll view.
    row_->setDragTarget(scroll);
}

}  // namespace md
