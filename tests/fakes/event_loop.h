#pragma once
// For tests that talk to real peers: run the event loop until a condition holds or the time is up.
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace md {

// true when `cond` holds; polls every `pollMs` so a quiet loop still re-checks.
inline bool waitFor(const std::function<bool()>& cond, int ms, int pollMs = 5) {
    if (cond()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cond()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return cond();
}

}  // namespace md
