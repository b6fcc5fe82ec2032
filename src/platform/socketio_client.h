#pragma once
// Socket.IO 5 client over a single WebSocket (Engine.IO 4, no long-polling, no upgrade).
//
// The protocol logic is written against two seams so that it runs the same under a real event
// loop and under tests driven by hand:
//   - IWebSocketTransport: one WebSocket; every callback arrives on the main thread;
//   - ITimers / IClock: single-shot main-thread timers and a monotonic clock.
//
// Behaviour worth knowing when using it:
//   - The server's pings are the only proof that the link lives. If none arrives within
//     pingInterval + pingTimeout the transport is closed and reconnection starts. Incoming events
//     and our own emits do not postpone that deadline. An emit also checks the deadline against
//     the monotonic clock, so a link whose timer was held back (device asleep) is declared dead
//     there and the packet waits for the next connection instead of vanishing into it.
//   - Emits made while the namespace is not connected are buffered (bounded) and sent in order
//     right after the next namespace connect, before the connect handlers run. Acks of packets
//     that were already on a link that got lost are dropped with a log line: no answer can come.
//   - Reconnection after a failed attempt or a lost link: randomised exponential back-off, reset
//     on a successful namespace connect, except the connect after a link the WebSocket closed for
//     a message above the size limit (1009: the same message is likely to come again). With
//     options.reconnectionAttemptsPerMinute the attempts within any 60 s are bounded: the attempt
//     that would pass the bound is not made, the client goes idle and the stopped handlers run.
//   - A DISCONNECT packet from the server is a deliberate kick: disconnect handlers get
//     "io server disconnect" and the client does not reconnect by itself (open() again does).
//     A closed or broken transport (server restart, network loss, Engine.IO close packet, ping
//     time-out) reconnects.
//   - CONNECT_ERROR from the server fires the error handlers and counts as a failed attempt.
//   - close() is final and silent: it cancels every timer, closes the transport, drops the
//     buffer, and no handler runs during or after it. open() after close() does nothing.
//   - Error handlers run for each failed attempt (transport error, time-out, CONNECT_ERROR);
//     disconnect handlers run when an established namespace connection is lost, with the reason
//     "transport close", "transport error", "ping timeout" or "io server disconnect".
//   - emit(event, args): an array is the list of arguments, null means no argument, any other
//     value is the single argument. Handlers always receive a JSON array.
//   - Handlers run one event at a time in arrival order, even if a handler spins a nested event
//     loop. A handler may call close() or destroy the client; nothing touches the client after.
//   - Binary packets, other namespaces, unknown packet types and malformed JSON are logged and
//     dropped; they never close the link.
//   - A message above options.maxMessageBytes is logged and dropped before it is decoded; the
//     link stays up (the Qt transports drop it as QWebSocket hands it over already). The Qt
//     WebSocket refuses one above twice the limit and closes the link, which then reconnects.
//     Both run the oversized handlers, the close after the disconnect handlers.
//   - Stopped handlers run when the client goes idle by itself (attempts' bound, server kick,
//     reconnection off, unusable address), after the error or disconnect handlers.
#include "platform/clock.h"
#include "platform/socketio.h"
#include "platform/socketio_codec.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace md {

// One WebSocket. Callbacks arrive on the main thread. After close() (or destruction) the
// transport reports nothing more until the next open().
class IWebSocketTransport {
public:
    struct Callbacks {
        std::function<void()> opened;
        std::function<void(const QString& text)> text;
        std::function<void(const QByteArray& data)> binary;
        std::function<void(int code, const QString& reason)> closed;  // closed by the peer or lost
        std::function<void(const QString& message)> error;            // failure, incl. TLS errors
        // A message above the transport's size limit, dropped unread; the link stays up.
        std::function<void(int64_t bytes)> oversized;
    };
    virtual ~IWebSocketTransport() = default;
    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void open(const QUrl& url) = 0;
    virtual void sendText(const QString& text) = 0;
    virtual void close() = 0;
};

// Reconnection delays as the reference JS client computes them: base * 2^attempt, then a jitter
// of up to factor * that value in either direction, then capped at the maximum.
class Backoff {
public:
    Backoff(int baseMs, int maxMs, double factor, std::function<double()> random);
    int next();  // delay for the next attempt; counts the attempt
    void reset() { attempts_ = 0; }
    int attempts() const { return attempts_; }

private:
    double baseMs_;
    double maxMs_;
    double factor_;
    std::function<double()> random_;
    int attempts_ = 0;
};

class SocketIoClient final : public ISocketClient {
public:
    using Log = std::function<void(const QString& line)>;
    using Random = std::function<double()>;  // uniform in [0, 1)

    SocketIoClient(SocketOptions options, std::unique_ptr<IWebSocketTransport> transport, ITimers& timers, const IClock& clock,
                   Random random = {});
    ~SocketIoClient() override;
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void setLog(Log log) { log_ = std::move(log); }

    void on(const std::string& event, EventHandler handler) override;
    void onConnect(std::function<void()> handler) override;
    void onError(std::function<void(const QString& message)> handler) override;
    void onDisconnect(std::function<void(const QString& reason)> handler) override;
    void onOversized(std::function<void(int64_t bytes)> handler) override;
    void onStopped(std::function<void(const QString& reason)> handler) override;
    void open() override;
    void close() override;
    void emit(const std::string& event, const Json& args, AckHandler ack = {}) override;
    bool connected() const override { return state_ == State::Connected; }

    // The address of the WebSocket request for these options; invalid when the address cannot
    // be used (unknown scheme, no host).
    static QUrl connectionUrl(const SocketOptions& options);

    static constexpr size_t kMaxBufferedPackets = 1000;
    // The window of SocketOptions::reconnectionAttemptsPerMinute.
    static constexpr int64_t kAttemptWindowMs = 60000;
    // The WebSocket close code of a message too big to be read.
    static constexpr int kCloseMessageTooBig = 1009;

    // The UTF-8 length of a text, counted without converting it.
    static int64_t utf8Size(const QString& text);

    // Frames are taken apart by the codec (socketio_codec.h), which needs no state of the client;
    // what a packet means for the connection is decided in handle(). (Decoding stays on the main
    // thread on purpose: a decoded packet is a few dozen small allocations, and freeing them on
    // another thread than the one that made them costs more than the decoding itself.)
    using Incoming = socketio::Incoming;

private:
    enum class State {
        Idle,         // never opened, or stopped after a server kick / without reconnection
        Opening,      // WebSocket requested, waiting for the Engine.IO open packet
        Handshaking,  // Engine.IO open, waiting for the namespace CONNECT
        Connected,
        WaitingRetry,  // back-off timer running
        Closed,        // final
    };

    void startAttempt();
    void onTransportOpened();
    void onTransportText(const QString& text);
    void onTransportBinary(const QByteArray& data);
    void onTransportClosed(int code, const QString& reason);
    void onTransportError(const QString& message);
    void messageTooLarge(int64_t bytes);

    void handle(Incoming& in);
    void handleEngineOpen(const Json& open);
    void handleConnect(const Json& payload);
    void handleEvent(const Incoming& in);
    void handleAck(const Incoming& in);
    void handleConnectError(const Json& payload);

    // The link (or the attempt) is over: tear it down and reconnect if allowed.
    // reason goes to disconnect handlers when the namespace was connected; otherwise the error
    // handlers get reason plus detail.
    void linkFailed(const QString& reason, const QString& detail = {}, bool reconnect = true);
    void teardownLink();
    // Starts the back-off timer; false (and nothing started) when the attempt it leads to would
    // pass the attempts' bound.
    bool scheduleRetry();
    void armHeartbeat();
    bool heartbeatDeadlinePassed() const;
    void sendPacket(std::string_view packet);  // a Socket.IO packet inside an Engine.IO message
    bool fitsPayload(const std::string& packet);
    void flushBuffer();

    // Runs every handler of a snapshot of a list, in order, with the same arguments; a handler
    // that throws is logged as `what` and the next one runs. False when a handler closed or
    // destroyed the client: nothing may touch it after that.
    template <typename Handler, typename... Args>
    bool dispatch(const std::shared_ptr<const std::vector<Handler>>& handlers, const QString& what, const Args&... args);
    void log(const QString& line) const;

    SocketOptions options_;
    std::unique_ptr<IWebSocketTransport> transport_;
    ITimers& timers_;
    const IClock& clock_;
    Backoff backoff_;
    Log log_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    State state_ = State::Idle;
    uint64_t linkGeneration_ = 0;  // bumped whenever a link is torn down
    TimerId connectTimer_ = 0;
    TimerId retryTimer_ = 0;
    TimerId heartbeatTimer_ = 0;
    int64_t heartbeatDeadlineMs_ = 0;
    int pingIntervalMs_ = 0;
    int pingTimeoutMs_ = 0;
    int64_t maxPayload_ = 0;            // 0: unknown
    std::deque<int64_t> attemptTimes_;  // monotonic start of the recent attempts, when bounded
    bool sizeLimitClosed_ = false;      // the last link was closed for a message above the limit
    std::string engineSid_;
    std::string socketSid_;

    std::deque<QString> inbox_;
    bool draining_ = false;

    struct Outgoing {
        std::string packet;  // Socket.IO packet, without the Engine.IO message prefix
        uint64_t ackId = 0;
        AckHandler ack;
    };
    std::deque<Outgoing> buffer_;
    uint64_t nextAckId_ = 0;
    std::map<uint64_t, AckHandler> acksInFlight_;  // sent on the current link

    // Copy-on-write lists, so that a dispatch keeps its snapshot while handlers register more.
    template <typename Handler>
    using HandlerList = std::shared_ptr<const std::vector<Handler>>;
    std::map<std::string, HandlerList<EventHandler>, std::less<>> eventHandlers_;
    HandlerList<std::function<void()>> connectHandlers_;
    HandlerList<std::function<void(const QString&)>> errorHandlers_;
    HandlerList<std::function<void(const QString&)>> disconnectHandlers_;
    HandlerList<std::function<void(int64_t)>> oversizedHandlers_;
    HandlerList<std::function<void(const QString&)>> stoppedHandlers_;
};

}  // namespace md
