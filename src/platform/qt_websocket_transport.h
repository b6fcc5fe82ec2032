#pragma once
// IWebSocketTransport over QWebSocket. Lives on the thread that creates it (the main thread);
// every callback arrives there. wss:// addresses verify the server's certificate with the
// system's trust store; any TLS error is reported through the error callback and the socket is
// dropped, never ignored.
#include "platform/socketio_client.h"

#include <QPointer>

class QWebSocket;

namespace md {

class QtWebSocketTransport final : public IWebSocketTransport {
public:
    QtWebSocketTransport();
    ~QtWebSocketTransport() override;
    QtWebSocketTransport(const QtWebSocketTransport&) = delete;
    QtWebSocketTransport& operator=(const QtWebSocketTransport&) = delete;

    void setCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void open(const QUrl& url) override;
    void sendText(const QString& text) override;
    void close() override;

private:
    // Disconnects and disposes of the current socket without a further callback. Graceful lets
    // queued frames and a close frame go out first.
    void drop(bool graceful);

    Callbacks callbacks_;
    QPointer<QWebSocket> socket_;
};

}  // namespace md
