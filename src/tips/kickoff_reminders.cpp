/*
 * Turns kept tips into timed local notifications. Schedule works out the moment for a tip and
 * stores it in pending_, arm waits towards it in bounded steps, and fire reads the tip again and
 * shows the notification. shown_ remembers what this run has displayed, which both blocks repeats
 * and tells CancelAll what to close.
 */
#include "tips/kickoff_reminders.h"

#include "core/panel_manager.h"
#include "platform/format.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "tips/tip_detail.h"

#include <algorithm>

namespace md {

KickoffReminders::KickoffReminders(PanelManager& app) : app_(app) {
    app.offline().onTipKept([this](const KeptTip& tip) { Schedule(tip); });
    app.offline().onForgotten([this] { CancelAll(); });
    if (INotifications* n = app.platform().notifications) n->setOnTapped([this](const QString& key) { OnTapped(key); });
}

KickoffReminders::~KickoffReminders() {
    for (auto& [id, p] : pending_) app_.platform().timers.stop(p.timer);
    // The tap handler captures this object, so it is removed before the object goes away.
    if (INotifications* n = app_.platform().notifications) n->setOnTapped(nullptr);
}

int KickoffReminders::LeadMinutes() const {
    const int m = app_.platform().prefs.getInt(QStringLiteral("ReminderMinutes"), 15);
    // A stored value other than 0, 15 or 60 counts as 15; a stored 30, for example, gives 15,
    // while 0 stays off.
    return m == 0 || m == 15 || m == 60 ? m : 15;
}

void KickoffReminders::Reschedule() {
    for (auto& [id, p] : pending_) app_.platform().timers.stop(p.timer);
    pending_.clear();
    for (const KeptTip& tip : app_.offline().keptTips()) Schedule(tip);
}

void KickoffReminders::Schedule(const KeptTip& tip) {
    if (!app_.platform().notifications || tip.reminded || shown_.count(tip.id)) return;
    const int lead = LeadMinutes();
    if (lead == 0) return;
    std::optional<QDateTime> kickOff;
    try {
        kickOff = readServerTime(decodeRecord<TipDetail>(tip.detail).EndTime);
    } catch (const std::exception&) {
        return;  // no time to remind at
    }
    if (!kickOff || *kickOff <= app_.platform().clock.now()) return;
    auto it = pending_.find(tip.id);
    // Scheduling a tip again replaces its entry, so the old timer is stopped first; otherwise two
    // timers would run for one id.
    if (it != pending_.end()) app_.platform().timers.stop(it->second.timer);
    // With a lead of 15 and kick-off at 20:00 the moment is 19:45. If it is already 19:50, arm
    // finds no time left and fires at once.
    pending_[tip.id] = Pending{kickOff->addSecs(-60 * lead), 0};
    arm(tip.id);
}

void KickoffReminders::arm(int64_t id) {
    // The entry must already exist, since at() throws for an unknown id.
    Pending& p = pending_.at(id);
    const int64_t left = app_.platform().clock.now().msecsTo(p.at);
    if (left <= 0) {
        // fire erases the entry that p refers to, so p must not be used after this call.
        fire(id);
        return;
    }
    // With 150 minutes left the waits are 60, 60 and 30 minutes. The cap also keeps the 64-bit
    // difference within int.
    p.timer = app_.platform().timers.start(int(std::min<int64_t>(left, kMaxTimerMs)), [this, id] {
        // Looked up again by id because the entry may have been removed during the wait.
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        it->second.timer = 0;
        arm(id);
    });
}

void KickoffReminders::fire(int64_t id) {
    // Removed first, so that every early return below leaves nothing pending for this tip.
    pending_.erase(id);
    INotifications* n = app_.platform().notifications;
    // Read afresh, because the store may have dropped the tip since it was scheduled.
    auto tip = app_.offline().keptTip(id);
    if (!n || !tip) return;
    TipDetail d;
    std::optional<QDateTime> kickOff;
    try {
        d = decodeRecord<TipDetail>(tip->detail);
        kickOff = readServerTime(d.EndTime);
    } catch (const std::exception&) {
        return;
    }
    // A match already under way gets no reminder (the device slept through it).
    if (!kickOff || *kickOff <= app_.platform().clock.now()) return;
    const QString title = QString::fromStdString(d.HomeTeam) + QStringLiteral(" vs ") + QString::fromStdString(d.GuestTeam);
    QString body = app_.T(QT_TRID_NOOP("ReminderBody"));
    body.replace(QStringLiteral("{0}"), QString::fromStdString(d.Name))
        .replace(QStringLiteral("{1}"), kickOff->toTimeZone(app_.platform().clock.zone()).toString(QStringLiteral("HH:mm")));
    n->show(keyOf(id), title, body);
    // Set only after the notification is shown, so a tip that left through an earlier return is
    // not marked as reminded.
    shown_[id] = true;
    app_.offline().markReminded(id);
}

void KickoffReminders::CancelAll() {
    for (auto& [id, p] : pending_) app_.platform().timers.stop(p.timer);
    pending_.clear();
    if (INotifications* n = app_.platform().notifications)
        for (const auto& [id, shown] : shown_) n->close(keyOf(id));
    // Emptied only after the loop above has used its ids; from then on it no longer blocks these
    // tips in Schedule.
    shown_.clear();
}

void KickoffReminders::OnTapped(const QString& key) {
    const auto id = parseTipLink(key);
    // A key that does not parse as a tip link is ignored.
    if (!id) return;
    if (!app_.OpenKeptTip(*id)) app_.OpenLink(key);
}

}  // namespace md
