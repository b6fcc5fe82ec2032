#pragma once
// The live score feed: the server's live entries over the screen's own socket connection, kept
// current by the inserts, updates and deletions the server pushes.
#include "core/screen.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "realtime/item_live.h"
#include "realtime/socket_screen.h"

#include <QColor>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace md {

class ISocketClient;
class LiveItem;

class PanelLive : public Screen {
public:
    PanelLive(PanelManager& app, Widget* panel);
    ~PanelLive() override;

    RowTemplate LiveRowTemplate;          // one row per entry
    Widget* Table = nullptr;              // the rows in creation order; hidden rows take no room
    Widget* Scroll = nullptr;             // scrolls Table (widget convention: 1 is the top)
    Widget* verticalScrollBar = nullptr;  // the list's position: 0 at its start, 1 at its end (the newest rows)
    // The empty state while no list is shown after the connection failed (or its list or permission
    // could not be read): BtnTryAgain opens the connection again. Gone once a list is shown.
    Widget* ConnectionFailed = nullptr;
    // After the server refused the feed to this account (not VIP): the reason, with BtnReopen
    // (opens the feed again) and BtnHome (the home screen). Gone with the next open.
    Widget* VipRefused = nullptr;
    Widget* lblRecord = nullptr;  // "Last 24: 15 won · 7 lost · 2 draw" of the shown settled rows
    QColor ColorChan = QColor(0x1B, 0x2D, 0x48, 255);
    QColor ColorLe = QColor(0x16, 0x26, 0x3F, 255);
    QColor ColorDangDa = QColor(0x1A, 0x3A, 0x2E, 255);
    int DelayMs = 200;  // from a list to the table being shown
    // Inserts never grow the table beyond this many rows, or beyond the last list's own length when
    // that is longer: each insert past the bound discards the oldest row, so a flood of inserts
    // costs a bounded number of rows. The server's list itself is shown whole.
    static constexpr int kMaxRows = 500;

    ISocketClient* manager() const { return socket_->manager(); }
    const SocketScreen& connection() const { return *socket_; }
    // Shown with neither its list nor a message saying why there is none.
    bool blank() const override;

    // The live tab: opens the screen and its connection.
    void ClickLive();
    // Rebuilds the list: every old row goes, one row per entry; shown 0.2 seconds later.
    void Init(const std::optional<std::vector<ItemLive>>& list);
    // The delayed step after a list: shows the table and the screen, hides the overlay.
    void WaitAndPrint();
    // Marks the newest shown row and colours the shown rows; also sets the scroll position.
    void CapNhatMoiNhat();

    // Socket handlers; each receives the event's argument list.
    void OnOpenMessage(const Json& args);
    void AddLiveScore(const Json& args);
    void OnUpdateLiveScore(const Json& args);
    void OnDeleteMessage(const Json& args);

    // The list position (0 start, 1 end); kept in step on verticalScrollBar and Scroll.
    void SetScrollPosition(double position);
    double ScrollPosition() const;

    int rowCount() const;
    LiveItem* row(int i) const;
    int shownCount() const { return shownCount_; }
    // Shown rows by settled result: [1] won, [2] lost, [3] draw.
    int recordCount(int result) const { return result >= 1 && result <= 3 ? record_[result] : 0; }

    static const ScreenTable<PanelLive> table;

private:
    LiveItem* addRow(const ItemLive& entry, Widget* parent);
    void clearRows();
    // Discards the oldest rows beyond the bound; true when a shown row was among them.
    bool dropOldestRows();
    int rowLimit_ = kMaxRows;
    void index(LiveItem* item);
    void unindex(LiveItem* item);
    // After an insert, update or delete: the full marking when the set of shown rows changed,
    // otherwise only the newest row's marker (the colours still hold); then the layout.
    void afterChange(bool shownRowsChanged);
    void markNewest();
    // The full marking walks every row: events that change the shown rows ask for it once per
    // turn of the event loop, so a burst of them (they arrive in batches) costs one walk, not one
    // walk each. Nothing is drawn in between.
    void markNewestSoon();
    void cancelMarking();
    LiveItem* newestShown() const;
    void cancelDelayedStep();
    // The scroll rule after a change: the end of the list once more than four rows are shown.
    void scrollByShownRows();
    void dropEvent(const char* event, const QString& why);
    // A shown row enters (+1) or leaves (-1) the record; then the line follows.
    void tally(const LiveItem* item, int sign);
    void showRecord();
    int record_[4] = {0, 0, 0, 0};

    std::unique_ptr<SocketScreen> socket_;
    std::unordered_map<int32_t, std::vector<LiveItem*>> byId_;  // rows of each id, in table order
    int shownCount_ = 0;
    LiveItem* marked_ = nullptr;  // the row whose newest marker is shown, if any
    TimerId delayTimer_ = 0;
    TimerId markTimer_ = 0;
};

}  // namespace md
