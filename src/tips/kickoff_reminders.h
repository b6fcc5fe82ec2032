#pragma once
// Kick-off reminders: for every bought tip the device keeps whose match is still ahead, a local
// notification a set time before kick-off (the settings screen's choice: off, 15 minutes, an hour)
// with the two teams and the league. It carries the tip's link; tapping it opens the tip's detail from
// the device, or, when the device no longer keeps it, as the link does.
//
// Timers run at most an hour at a time and check the wall clock when they end, so a suspended
// device or a changed clock still reminds on time. A tip is reminded once; the mark is kept with it.
#include "core/offline_store.h"
#include "platform/clock.h"
#include "tips/tip_link.h"

#include <QDateTime>
#include <map>

namespace md {

class PanelManager;

class KickoffReminders {
public:
    static constexpr int kMaxTimerMs = 60 * 60 * 1000;

    explicit KickoffReminders(PanelManager& app);
    ~KickoffReminders();
    KickoffReminders(const KickoffReminders&) = delete;
    KickoffReminders& operator=(const KickoffReminders&) = delete;

    // Cancels every reminder and schedules one for each kept tip (start-up, setting changed).
    void Reschedule();
    void Schedule(const KeptTip& tip);
    // Cancels the pending reminders and closes the shown ones (log-out).
    void CancelAll();
    // Minutes before kick-off; 0 is off.
    int LeadMinutes() const;
    // The notification of `key` was tapped.
    void OnTapped(const QString& key);

    size_t pendingCount() const { return pending_.size(); }
    // A reminder's key is the tip's link (matchday://tip/<id>), which its tap opens.
    static QString keyOf(int64_t tipId) { return tipLink(tipId); }

private:
    struct Pending {
        QDateTime at;
        TimerId timer = 0;
    };
    void arm(int64_t id);
    void fire(int64_t id);

    PanelManager& app_;
    std::map<int64_t, Pending> pending_;
    std::map<int64_t, bool> shown_;  // notifications shown in this run
};

}  // namespace md
