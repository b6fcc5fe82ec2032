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
class QWebSocket;

namespace md {

// What the WebSocket itself refuses, for both Qt transports: a frame, or a message of several frames,
// above twice `maxMessageBytes` (kUnlimitedRefusalBytes when there is no limit). QWebSocket reads a
// frame only once the whole of it is in the socket's buffer and then holds it again as UTF-16, so
// every byte it accepts costs about four bytes for a moment (a 40 MB frame: about 120 MiB); a frame
// above the limit is refused on its header, before any of it is buffered, and a message when its
// frames pass it. Qt then closes the link (1009, "Maximum framesize exceeded." or "Received message
// is too big.") and the client reconnects as after any lost link. Texts above `maxMessageBytes` and
// within this limit are dropped by the transport with the link up.
inline constexpr int64_t kUnlimitedRefusalBytes = 64ll << 20;
int64_t refusalBytes(int64_t maxMessageBytes);
void limitIncoming(QWebSocket& socket, int64_t maxMessageBytes);

class QtWebSocketTransport final : public IWebSocketTransport {
public:
    // Text messages above `maxMessageBytes` (UTF-8) are dropped on the network thread and reported
    // through the oversized callback; the link stays up. Beyond refusalBytes() the WebSocket refuses
    // them (see limitIncoming).
    explicit QtWebSocketTransport(int64_t maxMessageBytes = 1 << 20);
    ~QtWebSocketTransport() override;
    QtWebSocketTransport(const QtWebSocketTransport&) = delete;
    QtWebSocketTransport& operator=(const QtWebSocketTransport&) = delete;

    void setCallbacks(Callbacks callbacks) override;
    void open(const QUrl& url) override;
    void sendText(const QString& text) override;
    void close() override;

    struct Shared;  // the hand-over between the two threads
    class Network;  // the network thread's side

private:
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    Network* network_ = nullptr;  // lives on thread_
};

}  // namespace md
