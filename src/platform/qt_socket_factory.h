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

private:
    Log log_;
};

}  // namespace md
