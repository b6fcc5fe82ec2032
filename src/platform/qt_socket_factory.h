#pragma once
// Creates Socket.IO clients that talk over QWebSocket and time themselves with QTimer. Clients
// must be created and used on the main thread.
#include "platform/socketio.h"

#include <QString>
#include <functional>

namespace md {

class QtSocketFactory final : public ISocketFactory {
public:
    using Log = std::function<void(const QString& line)>;
    explicit QtSocketFactory(Log log = {}) : log_(std::move(log)) {}
    std::unique_ptr<ISocketClient> create(const SocketOptions& options) override;
    // Where the WebSocket of the clients made from now on runs: the main thread
    // (QtMainThreadWebSocketTransport, the default: less CPU time per event and a shorter
    // acknowledgement round trip, see bench/socketio_bench) or a network thread of its own
    // (QtWebSocketTransport: more events a second in a burst, decoding beside the main thread).
    enum class Thread { Main, Network };
    void setSocketThread(Thread t) { thread_ = t; }

private:
    Log log_;
    Thread thread_ = Thread::Main;
};

}  // namespace md
