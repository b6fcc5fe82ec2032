#pragma once
// Reads standard input line by line on the main thread, without blocking the event loop.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <string>

namespace md {

class StdinLines : public QObject {
    Q_OBJECT
public:
    StdinLines(std::function<void(const std::string&)> onLine, std::function<void()> onEnd);

private:
    void readable();
    QSocketNotifier notifier_;
    std::string buffer_;
    std::function<void(const std::string&)> onLine_;
    std::function<void()> onEnd_;
};

}  // namespace md
