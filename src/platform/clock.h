#pragma once
// Wall clock with the device's time zone, and main-thread timers.
#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <functional>

namespace md {

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;        // current instant
    virtual QTimeZone zone() const = 0;       // the device's local time zone
    virtual int64_t monotonicMs() const = 0;  // for heartbeats and back-off
};

using TimerId = uint64_t;

// Single-shot timers whose callbacks run on the main thread.
class ITimers {
public:
    virtual ~ITimers() = default;
    virtual TimerId start(int ms, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;
    // Cancels the timer `id` names, if any, and forgets it (id becomes 0).
    void stop(TimerId& id) {
        if (id) cancel(id);
        id = 0;
    }
};

}  // namespace md
