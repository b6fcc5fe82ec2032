#pragma once
// Wakes the thread that listens on a ThreadWake, from any thread. wake() may be called from
// anywhere and as often as wanted; the listener then runs once on its own thread for all the wakes
// since it last ran. It is an eventfd watched by that thread's event loop: a wake-up allocates
// nothing, and the hand-over is a write and a read of one descriptor, which thread checkers
// (ThreadSanitizer) see as the synchronisation it is. A call queued through Qt's event queue hands
// over under a lock inside Qt that they cannot see unless Qt itself was built for them.
//
// What is handed over travels separately, under a std::mutex; the wake only says "look".
#include <functional>

class QSocketNotifier;

namespace md {

class ThreadWake final {
public:
    ThreadWake();
    ~ThreadWake();  // on the listening thread, or after stop()
    ThreadWake(const ThreadWake&) = delete;
    ThreadWake& operator=(const ThreadWake&) = delete;

    // On the thread that is to be woken, once, before the first wake is expected (earlier wakes
    // are not lost: the listener runs as soon as the thread's event loop looks).
    void listen(std::function<void()> onWake);
    // On the listening thread: no listener runs any more.
    void stop();
    // Any thread.
    void wake();

private:
    void woken();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onWake_;
};

}  // namespace md
