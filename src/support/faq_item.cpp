#include "support/faq_item.h"

#include "platform/widgets.h"

#include <stdexcept>

namespace md {

Widget* FAQItem::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    // Built whole before it joins the list, so a view bound to the list sees a complete row.
    auto* row = new Widget(K::Panel, QStringLiteral("FAQItem"));
    new Widget(K::Label, QStringLiteral("LblThuTu"), row);
    new Widget(K::Label, QStringLiteral("LblTieuDe"), row);
    new Widget(K::Label, QStringLiteral("LblContent"), row);
    parent->append(row);
    return row;
}

FAQItem::FAQItem(Widget* row)
    : LblThuTu(row->require(QStringLiteral("LblThuTu"))), LblTieuDe(row->require(QStringLiteral("LblTieuDe"))), LblContent(row->require(QStringLiteral("LblContent"))), row_(row) {}

void FAQItem::Init(int stt, const QString& tieude, const QString& noidung, Widget* scroll) {
    LblThuTu->setText(QString::number(stt));
    LblTieuDe->setText(tieude);
    LblContent->setText(noidung);
    row_->setDragTarget(scroll);
}

}  // namespace md
