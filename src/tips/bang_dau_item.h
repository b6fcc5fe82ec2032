#pragma once
// A group header of today's tips: the league name, an arrow and the grid of the group's rows,
// which a tap folds away or brings back.
#include "core/screen.h"
#include "platform/clock.h"
#include "platform/widgets.h"
#include "tips/today_tip.h"

#include <vector>

namespace md {

class PanelManager;
class TodayTipItem;

class BangDauItem {
public:
    // `table`: the table of headers, laid out again once a fold or unfold has finished; `tweenMs`:
    // how long the header's fold animation runs; `colorChan`/`colorLe`: the rows' backgrounds.
    BangDauItem(PanelManager& app, Widget* header, Widget* table, int tweenMs, QColor colorChan, QColor colorLe);
    ~BangDauItem();
    BangDauItem(const BangDauItem&) = delete;
    BangDauItem& operator=(const BangDauItem&) = delete;

    Widget* BtnGroup = nullptr;  // the tappable header
    Widget* lbltengiai = nullptr;
    Widget* gridToday = nullptr;
    Widget* spriteMuiten = nullptr;

    static inline const QString kArrowDown = QStringLiteral("muitenxuong");  // expanded
    static inline const QString kArrowLeft = QStringLiteral("muitentrai");   // collapsed
    static constexpr int kRelayoutDelayMs = 10;

    // Shows the group's league and, with `buildRows`, its rows; without, the rows wait for BuildRows
    // (the group folds and unfolds meanwhile as usual).
    void Init(std::vector<TodayTip> list, Widget* scroll, bool buildRows = true);
    // Builds the rows Init left for later; nothing once they are built.
    void BuildRows();
    bool rowsPending() const { return !pending_.empty(); }
    void OnClick();
    void OnfinishTween();

    bool expanded() const { return expanded_; }
    bool tweenRunning() const { return tweenTimer_ != 0; }
    TodayTipItem* row(int i) const;
    int rowCount() const;

    // What the view shows of the group (its roles): the league, whether the rows show, the
    // arrow's picture, whether the header shows, and the group's own list of rows.
    QString league() const { return lbltengiai->text(); }
    bool rowsShown() const { return gridToday->visible(); }
    QString arrow() const { return spriteMuiten->sprite(); }
    bool shown() const { return header_->visible(); }
    RecordModel* tips() const { return gridToday->records(); }

    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<BangDauItem> table;

private:
    // Forwards unfolds the group's rows, backwards folds them; the end is reported to OnfinishTween.
    void PlayTween(bool forward);

    PanelManager& app_;
    // The headers may outlive the app controller at shutdown (the widget tree goes last), so the
    // timers are held directly.
    ITimers& timers_;
    Widget* header_ = nullptr;
    Widget* table_ = nullptr;
    int tweenMs_;
    QColor colorChan_;
    QColor colorLe_;
    bool expanded_ = false;
    TimerId tweenTimer_ = 0;
    // The rows Init left for later.
    std::vector<TodayTip> pending_;
};

}  // namespace md
