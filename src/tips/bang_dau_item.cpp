#include "tips/bang_dau_item.h"

#include "core/panel_manager.h"
#include "tips/today_tip_item.h"

#include <stdexcept>

namespace md {

Widget* BangDauItem::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    auto* header = new Widget(K::Panel, QStringLiteral("BangDauItem"));
    auto* button = new Widget(K::Button, QStringLiteral("BtnGroup"), header);
    new Widget(K::Label, QStringLiteral("lbltengiai"), button);
    auto* arrow = new Widget(K::Sprite, QStringLiteral("spriteMuiten"), button);
    arrow->setSprite(kArrowDown);
    new Widget(K::Grid, QStringLiteral("gridToday"), header);
    parent->append(header);
    return header;
}

BangDauItem::BangDauItem(PanelManager& app, Widget* header, Widget* table, int tweenMs, QColor colorChan, QColor colorLe)
    : BtnGroup(header->require(QStringLiteral("BtnGroup"))),
      lbltengiai(header->require(QStringLiteral("lbltengiai"))),
      gridToday(header->require(QStringLiteral("gridToday"))),
      spriteMuiten(header->require(QStringLiteral("spriteMuiten"))),
      app_(app),
      timers_(app.platform().timers),
      header_(header),
      table_(table),
      tweenMs_(tweenMs),
      colorChan_(colorChan),
      colorLe_(colorLe) {
    BtnGroup->setAction([this] { OnClick(); });
}

BangDauItem::~BangDauItem() {
    if (tweenTimer_) timers_.cancel(tweenTimer_);
}

void BangDauItem::Init(const std::vector<TodayTip>& list, const RowTemplate& rowTemplate, Widget* scroll) {
    gridToday->destroyChildren();
    if (!list.empty()) lbltengiai->setText(QString::fromStdString(list.front().Name));
    const AppendBatch batch(gridToday);
    for (size_t i = 0; i < list.size(); ++i) {
        Widget* row = rowTemplate(gridToday);
        auto item = std::make_shared<TodayTipItem>(app_, row, colorChan_, colorLe_);
        row->setController(item);
        item->Init(list[i], scroll, int(i));
    }
    header_->setDragTarget(scroll);
    PlayTween(true);
    expanded_ = true;
    spriteMuiten->setSprite(kArrowDown);
    header_->show();
}

void BangDauItem::OnClick() {
    expanded_ = !expanded_;
    spriteMuiten->setSprite(expanded_ ? kArrowDown : kArrowLeft);
    PlayTween(expanded_);
}

void BangDauItem::PlayTween(bool forward) {
    gridToday->setVisible(forward);
    // A tap during a running animation turns it round; it ends once, at the end of the new run.
    if (tweenTimer_) timers_.cancel(tweenTimer_);
    tweenTimer_ = timers_.start(tweenMs_, [this] {
        tweenTimer_ = 0;
        OnfinishTween();
    });
}

void BangDauItem::OnfinishTween() {
    // The table outlives every header, so the wait needs nothing of this one.
    Widget* table = table_;
    timers_.start(kRelayoutDelayMs, [table] {
        table->setEnabled(true);
        table->relayout();
    });
}

TodayTipItem* BangDauItem::row(int i) const {
    Widget* r = gridToday->childAt(i);
    return r ? r->controller<TodayTipItem>() : nullptr;
}

}  // namespace md
