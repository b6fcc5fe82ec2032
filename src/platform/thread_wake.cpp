#include "platform/thread_wake.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>

namespace md {

ThreadWake::ThreadWake() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) qFatal("eventfd failed: errno %d", errno);
}

ThreadWake::~ThreadWake() {
    stop();
    ::close(fd_);
}

void ThreadWake::stop() {
    delete notifier_;
    notifier_ = nullptr;
    onWake_ = nullptr;
}

void ThreadWake::listen(std::function<void()> onWake) {
    onWake_ = std::move(onWake);
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { woken(); });
}

void ThreadWake::wake() {
    const uint64_t one = 1;
    // Only fails when the counter is about to overflow, i.e. the listener has a wake pending.
    while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void ThreadWake::woken() {
    uint64_t count = 0;
    while (::read(fd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
    // The listener may destroy this object: run a copy.
    const std::function<void()> f = onWake_;
    if (f) f();
}

}  // namespace md
