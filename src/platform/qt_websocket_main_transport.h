#pragma once
// IWebSocketTransport over a QWebSocket on the main thread (the thread that creates it): reading,
// TLS, framing and the callbacks all run there, each frame delivered as Qt reads it, with no
// hand-over between threads. After close() or destruction no callback of an earlier link is
// delivered. Certificates are verified as in QtWebSocketTransport; any TLS error drops the link.
// Text messages above `maxMessageBytes` (UTF-8) are reported through the oversized callback, not
// delivered, and the link stays up; beyond refusalBytes() the WebSocket refuses them before they
// are read whole and the link closes (limitIncoming, qt_websocket_transport.h).
#include "platform/socketio_client.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class QWebSocket;

namespace md {

class QtMainThreadWebSocketTransport final : public IWebSocketTransport {
public:
    explicit QtMainThreadWebSocketTransport(int64_t maxMessageBytes = 1 << 20) : maxMessageBytes_(maxMessageBytes) {}
    ~QtMainThreadWebSocketTransport() override;
    QtMainThreadWebSocketTransport(const QtMainThreadWebSocketTransport&) = delete;
    QtMainThreadWebSocketTransport& operator=(const QtMainThreadWebSocketTransport&) = delete;

    void setCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void open(const QUrl& url) override;
    void sendText(const QString& text) override;
    void close() override { drop(true); }

private:
    void drop(bool graceful);
    Callbacks callbacks_;
    int64_t maxMessageBytes_;
    QPointer<QWebSocket> socket_;
};

}  // namespace md
