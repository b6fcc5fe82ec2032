/*
 * Builds Socket.IO clients, each bundled with its own timers, clock and WebSocket transport. The
 * factory picks the transport by its thread setting and hands it to the client, which reaches the
 * network only through it. Timeouts run from QTimer through the event loop of the creating thread,
 * so that loop must be running for any of them to fire.
 */
#include "platform/qt_socket_factory.h"

#include "platform/qt_platform.h"
#include "platform/qt_websocket_main_transport.h"
#include "platform/qt_websocket_transport.h"
#include "platform/socketio_client.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <unordered_map>

namespace md {

namespace {

// Main-thread single-shot timers and a monotonic clock for one client.
class ClientTimers final : public ITimers, public IClock {
public:
    ClientTimers() { elapsed_.start(); }
    // Timers still pending are deleted without running their callbacks. Those that fired or were
    // cancelled have already left the map, so none is deleted twice.
    ~ClientTimers() override {
        for (auto& [id, timer] : timers_) delete timer;
    }

    TimerId start(int ms, std::function<void()> fn) override {
        // Ids count up from 1, so 0 is never handed out as a running timer.
        const TimerId id = ++lastId_;
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        // A coarse timer may be off by about 5%, so 1000 ms is kept to the millisecond while 20000
        // ms may drift by a second.
        timer->setTimerType(ms < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, fn = std::move(fn)]() mutable {
            const auto it = timers_.find(id);
            if (it == timers_.end()) return;
            // The timer is still emitting its signal here, so its deletion waits for the event
            // loop. Erasing it before the callback runs makes a cancel() of this id from inside do
            // nothing, and keeps the destructor from deleting the emitting timer.
            it->second->deleteLater();
            timers_.erase(it);
            auto run = std::move(fn);  // the callback may destroy this object
            run();
        });
        timers_.emplace(id, timer);
        // A negative delay counts as 0, which fires from the event loop and not inside start().
        timer->start(std::max(0, ms));
        return id;
    }

    void cancel(TimerId id) override {
        const auto it = timers_.find(id);
        if (it == timers_.end()) return;
        // Deletion is deferred, so without the stop the timeout could still come first.
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QTimeZone zone() const override { return systemZone(); }
    int64_t monotonicMs() const override { return elapsed_.elapsed(); }

private:
    TimerId lastId_ = 0;
    std::unordered_map<TimerId, QTimer*> timers_;
    QElapsedTimer elapsed_;
};

// Owns the timers of its client; they are declared first so that they outlive it.
class QtSocketClient final : public ISocketClient {
public:
    QtSocketClient(const SocketOptions& options, const QtSocketFactory::Log& log, std::unique_ptr<IWebSocketTransport> transport)
        : client_(options, std::move(transport), timers_, timers_) {
        client_.setLog(log);
    }
    void on(const std::string& event, EventHandler handler) override { client_.on(event, std::move(handler)); }
    void onConnect(std::function<void()> handler) override { client_.onConnect(std::move(handler)); }
    void onError(std::function<void(const QString&)> handler) override { client_.onError(std::move(handler)); }
    void onDisconnect(std::function<void(const QString&)> handler) override { client_.onDisconnect(std::move(handler)); }
    void onOversized(std::function<void(int64_t)> handler) override { client_.onOversized(std::move(handler)); }
    void onStopped(std::function<void(const QString&)> handler) override { client_.onStopped(std::move(handler)); }
    void open() override { client_.open(); }
    void close() override { client_.close(); }
    void emit(const std::string& event, const Json& args, AckHandler ack) override { client_.emit(event, args, std::move(ack)); }
    bool connected() const override { return client_.connected(); }

private:
    ClientTimers timers_;
    SocketIoClient client_;
};

}  // namespace

std::unique_ptr<ISocketClient> QtSocketFactory::create(const SocketOptions& options) {
    std::unique_ptr<IWebSocketTransport> transport;
    if (thread_ == Thread::Main) transport = std::make_unique<QtMainThreadWebSocketTransport>(options.maxMessageBytes);
    else transport = std::make_unique<QtWebSocketTransport>(options.maxMessageBytes);
    return std::make_unique<QtSocketClient>(options, log_, std::move(transport));
}

}  // namespace md
