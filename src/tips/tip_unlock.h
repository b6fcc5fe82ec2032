#pragma once
// The two-step unlock shared by every kind of tip row: view, and when the server asks for it,
// confirm the price and pay.
#include "core/api.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace md {

class ListRow;
class PanelManager;

struct UnlockKind {
    QString viewEvent;
    QString payEvent;
};

// What the flow reads of a row's record.
struct UnlockTip {
    int64_t id = 0;
    int64_t price = 0;
    int32_t isFee = 0;
    QString title;      // heading of the detail panel; empty shows "TIP"
    bool paid = false;  // bought with coins: its content is kept on the device
    // False for a tip opened by its link that no list on the device shows: the confirmation then
    // asks without the price, and a tip paid for is kept as bought.
    bool priceKnown = true;
};

class TipUnlock {
public:
    // `restyle` switches the row to its unlocked look; it is skipped when `row` is gone by then.
    TipUnlock(PanelManager& app, UnlockKind kind, const ListRow& row, std::function<void()> restyle);
    // The flow of a tip no row shows (opened by its link): nothing to restyle.
    TipUnlock(PanelManager& app, UnlockKind kind);

    void View(const UnlockTip& tip);
    void Pay(const UnlockTip& tip);

    // Shared answer handler of both requests.
    void OnRequesClickTipFinished(const UnlockTip& tip, const Answer& answer);

private:
    void Send(const QString& path, const QString& event, const UnlockTip& tip, bool paying);
    // After a payment whose answer never came: the balance refreshed and the tip's state asked again
    // (a view request, never a second payment); its answer tells the user what is true.
    void Reconcile(const UnlockTip& tip, bool foreground);
    PanelManager& app_;
    UnlockKind kind_;
    const ListRow* row_ = nullptr;
    bool sent_ = false;                // a copy that travels with a request
    std::weak_ptr<const void> alive_;  // a copy that was sent: the row it was sent for
    std::function<void()> restyle_;
    bool paying_ = false;       // this copy of the flow waits for the pay request's answer
    bool reconciling_ = false;  // ... or for the tip's state after that answer was lost
    // Set while the pay request of the confirmation this flow was made for is out: a second tap on
    // the confirmation meanwhile sends nothing, so one confirmation never charges twice.
    std::shared_ptr<bool> payOut_;
};

}  // namespace md
