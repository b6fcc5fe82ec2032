#pragma once
// Manual time for tests: single-shot timers and a clock that move only when the test says so.
//
//   FakeTimers time;
//   time.start(100, [] { ... });
//   time.advance(100);   // runs every timer due within the next 100 ms, in due order
//
// Timers started by a callback during advance() fire in the same advance() when they fall due
// within it. now() moves with advance(); it can also be set, as can the device's time zone.
#include "platform/clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace md {

class FakeTimers final : public ITimers, public IClock {
public:
    explicit FakeTimers(QDateTime start = QDateTime(QDate(2024, 1, 1), QTime(12, 0), QTimeZone::utc()),
                        QTimeZone zone = QTimeZone::utc())
        : now_(std::move(start)), zone_(zone) {}

    // ITimers
    TimerId start(int ms, std::function<void()> fn) override {
        const TimerId id = ++lastId_;
        pending_.emplace(Key{monotonic_ + (ms < 0 ? 0 : ms), id}, std::move(fn));
        return id;
    }
    void cancel(TimerId id) override {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->first.id == id) {
                pending_.erase(it);
                return;
            }
        }
    }

    // IClock
    QDateTime now() const override { return now_; }
    QTimeZone zone() const override { return zone_; }
    int64_t monotonicMs() const override { return monotonic_; }

    // Moves time forward by ms, firing due timers in order of due time (then of creation).
    void advance(int64_t ms) {
        const int64_t target = monotonic_ + (ms < 0 ? 0 : ms);
        while (!pending_.empty() && pending_.begin()->first.due <= target) {
            auto it = pending_.begin();
            step(it->first.due - monotonic_);
            auto fn = std::move(it->second);
            pending_.erase(it);
            fn();
        }
        step(target - monotonic_);
    }
    // Runs the next pending timer, whatever its delay; false if none is pending.
    bool fireNext() {
        if (pending_.empty()) return false;
        advance(pending_.begin()->first.due - monotonic_);
        return true;
    }
    // Moves the clocks without firing anything, as when the process was suspended.
    void jump(int64_t ms) { step(ms); }

    void setNow(QDateTime now) { now_ = std::move(now); }
    void setZone(QTimeZone zone) { zone_ = std::move(zone); }

    size_t pendingCount() const { return pending_.size(); }
    bool isPending(TimerId id) const {
        for (const auto& [key, fn] : pending_) {
            if (key.id == id) return true;
        }
        return false;
    }
    // Milliseconds until the next timer falls due; -1 when none is pending.
    int64_t nextDueIn() const { return pending_.empty() ? -1 : pending_.begin()->first.due - monotonic_; }

private:
    struct Key {
        int64_t due;
        TimerId id;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    void step(int64_t ms) {
        monotonic_ += ms;
        now_ = now_.addMSecs(ms);
    }

    int64_t monotonic_ = 0;
    TimerId lastId_ = 0;
    std::map<Key, std::function<void()>> pending_;
    QDateTime now_;
    QTimeZone zone_;
};

}  // namespace md
