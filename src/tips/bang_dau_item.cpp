/*
 * Runs one collapsible group of tips: a header row that owns a nested list of tip rows. Init takes
 * the group's tips and unfolds it, building the rows at once or parking them in pending_ until
 * BuildRows. Init and OnClick both go through PlayTween, which switches the rows' visibility and
 * times the animation; when that time is up, OnfinishTween schedules a new layout of the
 * surrounding table.
 */
#include "tips/bang_dau_item.h"

#include "core/panel_manager.h"
#include "tips/today_tip_item.h"

#include <stdexcept>

namespace md {

using K = Widget::Kind;

// Built in a lambda because the roles are assigned after construction, while the finished table is
// const.
const ScreenTable<BangDauItem> BangDauItem::table = [] {
    ScreenTable<BangDauItem> t{
        "BangDauItem",
        {
            {"BtnGroup", K::Button, &BangDauItem::BtnGroup, MD_OP(BangDauItem, OnClick)},
            {"BtnGroup/lbltengiai", K::Label, &BangDauItem::lbltengiai},
            ScreenWidget<BangDauItem>{"BtnGroup/spriteMuiten", K::Sprite, &BangDauItem::spriteMuiten}.withSprite(kArrowDown),
            {"gridToday", K::Grid, &BangDauItem::gridToday},
        }};
    t.roles = {
        rowRole<BangDauItem>("league", &BangDauItem::league), rowRole<BangDauItem>("expanded", &BangDauItem::rowsShown),
        rowRole<BangDauItem>("arrow", &BangDauItem::arrow),   rowRole<BangDauItem>("shown", &BangDauItem::shown),
        rowRole<BangDauItem>("tips", &BangDauItem::tips),
    };
    return t;
}();

Widget* BangDauItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

BangDauItem::BangDauItem(PanelManager& app, Widget* header, Widget* table, int tweenMs, QColor colorChan, QColor colorLe)
    : app_(app),
      timers_(app.platform().timers),
      header_(header),
      table_(table),
      tweenMs_(tweenMs),
      colorChan_(colorChan),
      colorLe_(colorLe) {
    bindRow(BangDauItem::table, *this, header);
    TodayTipItem::declareRoles(gridToday->records());
}

BangDauItem::~BangDauItem() {
    // The timer's callback captures this object, so it must not fire after destruction.
    if (tweenTimer_) timers_.cancel(tweenTimer_);
}

void BangDauItem::Init(std::vector<TodayTip> list, Widget* scroll, bool buildRows) {
    gridToday->records()->reset();
    // The league name comes from the first tip, so one list must hold a single league. An empty
    // list leaves the label unchanged.
    if (!list.empty()) lbltengiai->setText(QString::fromStdString(list.front().Name));
    pending_ = std::move(list);
    if (buildRows) BuildRows();
    header_->setDragTarget(scroll);
    PlayTween(true);
    expanded_ = true;
    spriteMuiten->setSprite(kArrowDown);
    header_->show();
    // Comes last because the roles read the widgets live; announced earlier, the view could pick
    // up the old arrow or visibility.
    header_->rowChanged();
}

void BangDauItem::BuildRows() {
    if (pending_.empty()) return;
    const std::vector<TodayTip> list = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. That makes
    // rowsPending false and a second call a no-op.
    pending_.clear();
    std::vector<std::unique_ptr<ListRow>> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        auto item = std::make_unique<TodayTipItem>(app_, colorChan_, colorLe_);
        // The index restarts at 0 in each group.
        item->Init(list[i], int(i));
        rows.push_back(std::move(item));
    }
    gridToday->records()->append(std::move(rows));  // the view hears of the group's rows once
}

void BangDauItem::OnClick() {
    expanded_ = !expanded_;
    spriteMuiten->setSprite(expanded_ ? kArrowDown : kArrowLeft);
    PlayTween(expanded_);
    header_->rowChanged();
}

void BangDauItem::PlayTween(bool forward) {
    // The rows appear or vanish immediately; the timer below only marks when the animation is
    // over.
    gridToday->setVisible(forward);
    // A tap during a running animation turns it round; it ends once, at the end of the new run.
    if (tweenTimer_) timers_.cancel(tweenTimer_);
    tweenTimer_ = timers_.start(tweenMs_, [this] {
        // Zeroed before the follow-up so that tweenRunning is already false and a spent id is not
        // cancelled later.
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

TodayTipItem* BangDauItem::row(int i) const { return gridToday->records()->rowAs<TodayTipItem>(i); }

int BangDauItem::rowCount() const { return gridToday->records()->size(); }

}  // namespace md
