#pragma once
// IWebSocketTransport over QWebSocket. The socket lives on a network thread of its own: reading,
// TLS, WebSocket framing and UTF-8 decoding run there, while every callback is delivered on the
// main thread (the thread that created the transport), in order, batched per wake-up. After
// close() or destruction no callback of an earlier link is delivered.
//
// wss:// addresses verify the server's certificate with the system's trust store; any TLS error
// is reported through the error callback and the link is dropped, never ignored.
#include "platform/socketio_client.h"

#include <memory>

class QThread;
class QObject;

namespace md {

class QtWebSocketTransport final : public IWebSocketTransport {
public:
    // Text messages above `maxMessageBytes` (UTF-8) are dropped on the network thread and reported
    // through the oversized callback; the link stays up. Messages or frames above kHardLimitBytes
    // (or four times the limit, whichever is larger) are refused by the WebSocket itself before
    // they are read whole: Qt then closes the link (1009) and the client reconnects.
    explicit QtWebSocketTransport(int64_t maxMessageBytes = 1 << 20);
    static constexpr int64_t kHardLimitBytes = 64ll << 20;
    ~QtWebSocketTransport() override;
    QtWebSocketTransport(const QtWebSocketTransport&) = delete;
    QtWebSocketTransport& operator=(const QtWebSocketTransport&) = delete;

    void setCallbacks(Callbacks callbacks) override;
    void open(const QUrl& url) override;
    void sendText(const QString& text) override;
    void close() override;

    struct Shared;   // the hand-over between the two threads
    class Network;   // the network thread's side

private:
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    Network* network_ = nullptr;  // lives on thread_
};

}  // namespace md
