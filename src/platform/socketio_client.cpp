/*
 * Runs one Socket.IO connection over a WebSocket transport as a state machine: Idle, Opening,
 * Handshaking, Connected, WaitingRetry and the final Closed. Incoming text is queued by
 * onTransportText, decoded, and routed by handle(); outgoing packets leave through emit(), or wait
 * in buffer_ until the next namespace connect. Failures of a live link meet in linkFailed, which
 * tears the link down, picks retry or stop, and only then tells the handlers. Handlers may
 * subscribe, close or even destroy the client while they run, so code that continues after them
 * checks alive_, state_ or linkGeneration_ first.
 */
#include "platform/socketio_client.h"

#include "platform/socketio_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace md {

namespace {

// Keeps a value from breaking the query apart: a+b&c becomes a%2Bb%26c, so it stays one parameter.
QString percentEncoded(const QString& text) {
    // Everything outside the unreserved characters A-Z a-z 0-9 - . _ ~ is encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A list with one more handler; the list it was made from stays as it is for a dispatch that holds it.
template <typename Handler>
std::shared_ptr<const std::vector<Handler>> appended(const std::shared_ptr<const std::vector<Handler>>& list, Handler handler) {
    // Copy on write: a null list means no handler yet, and pushing into the shared vector itself
    // could reallocate it under a dispatch that is iterating over it.
    auto next = list ? std::make_shared<std::vector<Handler>>(*list) : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    return next;
}

// The engine sits behind a shared_ptr so that copies of the returned function draw from one
// sequence instead of each repeating the same numbers.
std::function<double()> defaultRandom() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Backoff::Backoff(int baseMs, int maxMs, double factor, std::function<double()> random)
    : baseMs_(std::max(0, baseMs)),
      maxMs_(std::max(0, maxMs)),
      factor_(std::clamp(factor, 0.0, 1.0)),
      random_(random ? std::move(random) : defaultRandom()) {}

// Doubles the base delay per attempt, shifts it by a random share, then caps it. With base 1000,
// cap 5000 and factor 0.5, the first call gives 1375 for a random 0.75 (deviation 375, added) and
// 875 for 0.25 (deviation 125, subtracted). The fourth starts from 8000, so 0.25 gives 7000,
// capped to 5000.
int Backoff::next() {
    // The exponent stops growing long before a double would overflow; the cap is reached anyway.
    const int exponent = std::min(attempts_, 40);
    // Saturates, since overflowing a signed int would be undefined.
    if (attempts_ < std::numeric_limits<int>::max()) ++attempts_;
    double ms = baseMs_ * std::pow(2.0, exponent);
    if (factor_ > 0) {
        // An injected random source may return 1.0 or stray outside the range; the clamp keeps the
        // deviation below factor_ * ms and the digit taken below within 0 to 9.
        const double rand = std::clamp(random_(), 0.0, std::nextafter(1.0, 0.0));
        const double deviation = std::floor(rand * factor_ * ms);
        // The first decimal digit of the same random number picks the direction: even shortens the
        // delay, odd lengthens it.
        ms = (static_cast<int>(std::floor(rand * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    // The cap comes after the jitter, so no delay exceeds it, and before the cast, so a huge
    // product never reaches the int conversion.
    return static_cast<int>(std::min(ms, maxMs_));
}

// ---------------------------------------------------------------------------------------------

SocketIoClient::SocketIoClient(SocketOptions options, std::unique_ptr<IWebSocketTransport> transport, ITimers& timers,
                               const IClock& clock, Random random)
    : options_(std::move(options)),
      transport_(std::move(transport)),
      timers_(timers),
      clock_(clock),
      backoff_(options_.reconnectionDelayMs, options_.reconnectionDelayMaxMs, options_.randomizationFactor, std::move(random)) {
    // The callbacks hold a plain this; the transport is owned by this client, and the destructor
    // closes it before the members go.
    IWebSocketTransport::Callbacks cb;
    cb.opened = [this] { onTransportOpened(); };
    cb.text = [this](const QString& text) { onTransportText(text); };
    cb.binary = [this](const QByteArray& data) { onTransportBinary(data); };
    cb.closed = [this](int code, const QString& reason) { onTransportClosed(code, reason); };
    cb.error = [this](const QString& message) { onTransportError(message); };
    cb.oversized = [this](int64_t bytes) { messageTooLarge(bytes); };
    transport_->setCallbacks(std::move(cb));
}

// close() runs no handlers, so destruction is silent for subscribers. Clearing alive_ afterwards
// tells any dispatch or drain loop still on the stack, through its own copy of the pointer, not to
// touch members again.
SocketIoClient::~SocketIoClient() {
    close();
    *alive_ = false;
}

QUrl SocketIoClient::connectionUrl(const SocketOptions& options) {
    QUrl in(options.url.trimmed(), QUrl::TolerantMode);
    // An address without a scheme, such as host/app, parses as a bare path and is refused here
    // because its host is empty.
    if (!in.isValid() || in.host().isEmpty()) return {};
    const QString scheme = in.scheme().toLower();
    QUrl out;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws")) {
        out.setScheme(QStringLiteral("ws"));
    } else if (scheme == QLatin1String("https") || scheme == QLatin1String("wss")) {
        out.setScheme(QStringLiteral("wss"));
    } else {
        return {};
    }
    out.setHost(in.host());
    // QUrl reports -1 when no port was written; leaving it unset lets the scheme's default apply.
    if (in.port() != -1) out.setPort(in.port());
    if (!in.userName().isEmpty()) out.setUserInfo(in.userInfo());

    QString path = in.path();
    if (path.isEmpty() || path == QLatin1String("/")) path = QStringLiteral("/socket.io/");
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    out.setPath(path);

    QString query = QStringLiteral("EIO=4&transport=websocket");
    for (const auto& [key, value] : options.query) {
        // The protocol version and transport are fixed by this client, so pairs from the options
        // cannot add a second value for them.
        if (key == QLatin1String("EIO") || key == QLatin1String("transport")) continue;
        query += QLatin1Char('&') + percentEncoded(key) + QLatin1Char('=') + percentEncoded(value);
    }
    const QString existing = in.query(QUrl::FullyEncoded);
    // Already percent-encoded, so it is appended as it is; encoding it again would turn %20 into
    // %2520.
    if (!existing.isEmpty()) query += QLatin1Char('&') + existing;
    out.setQuery(query, QUrl::StrictMode);
    return out;
}

// --- handlers -------------------------------------------------------------------------------

template <typename Handler, typename... Args>
bool SocketIoClient::dispatch(const std::shared_ptr<const std::vector<Handler>>& handlers, const QString& what,
                              const Args&... args) {
    // An empty list counts as success, so callers carry on with their next step. False means the
    // client was closed or destroyed by a handler, and the caller must then leave the members
    // alone.
    if (!handlers) return true;
    // The copy keeps the list alive: a handler may replace it while the loop runs.
    const auto snapshot = handlers;  // NOLINT(performance-unnecessary-copy-initialization)
    // A local copy of the pointer outlives the client, so the flag can still be read after a
    // handler has destroyed it.
    auto alive = alive_;
    for (const auto& handler : *snapshot) {
        // One handler's std::exception is logged and the next handler still runs; other thrown
        // types pass through to the caller.
        try {
            handler(args...);
        } catch (const std::exception& e) {
            if (*alive) log(QStringLiteral("%1 failed: %2").arg(what, QString::fromUtf8(e.what())));
        }
        // alive is tested first because state_ is itself a member and is gone once the client is
        // destroyed.
        if (!*alive || state_ == State::Closed) return false;
    }
    return true;
}

// --- subscriptions ----------------------------------------------------------------------------

void SocketIoClient::on(const std::string& event, EventHandler handler) {
    // An empty std::function would throw on each event, so it is not stored.
    if (!handler) return;
    auto& slot = eventHandlers_[event];
    slot = appended(slot, std::move(handler));
}

void SocketIoClient::onConnect(std::function<void()> handler) {
    if (handler) connectHandlers_ = appended(connectHandlers_, std::move(handler));
}

void SocketIoClient::onError(std::function<void(const QString&)> handler) {
    if (handler) errorHandlers_ = appended(errorHandlers_, std::move(handler));
}

void SocketIoClient::onDisconnect(std::function<void(const QString&)> handler) {
    if (handler) disconnectHandlers_ = appended(disconnectHandlers_, std::move(handler));
}

void SocketIoClient::onOversized(std::function<void(int64_t)> handler) {
    if (handler) oversizedHandlers_ = appended(oversizedHandlers_, std::move(handler));
}

void SocketIoClient::onStopped(std::function<void(const QString&)> handler) {
    if (handler) stoppedHandlers_ = appended(stoppedHandlers_, std::move(handler));
}

// --- lifecycle --------------------------------------------------------------------------------

void SocketIoClient::open() {
    // A client that gave up is back in Idle, so open() can start it afresh with a new backoff and
    // attempt count. While a retry is pending the call does nothing.
    if (state_ != State::Idle) return;  // already active, or closed for good
    backoff_.reset();
    attemptTimes_.clear();
    sizeLimitClosed_ = false;
    startAttempt();
}

void SocketIoClient::close() {
    if (state_ == State::Closed) return;
    // Must come before teardownLink, which closes the transport the packet needs.
    if (state_ == State::Connected) sendPacket(socketio::disconnectPacket());  // leave the namespace politely
    teardownLink();
    if (retryTimer_) timers_.cancel(retryTimer_);
    retryTimer_ = 0;
    if (!buffer_.empty()) log(QStringLiteral("closed with %1 unsent packet(s)").arg(buffer_.size()));
    buffer_.clear();
    // Closed has no way out: open() accepts only Idle, linkFailed ignores it, and a dispatch in
    // progress stops after its current handler.
    state_ = State::Closed;
}

void SocketIoClient::startAttempt() {
    const QUrl url = connectionUrl(options_);
    if (!url.isValid()) {
        // No retry is planned, as the same options would give the same address. When open() made
        // the call, these handlers run before it returns.
        state_ = State::Idle;
        log(QStringLiteral("unusable address"));
        if (dispatch(errorHandlers_, QStringLiteral("error handler"), QStringLiteral("invalid address")))
            dispatch(stoppedHandlers_, QStringLiteral("stopped handler"), QStringLiteral("invalid address"));
        return;
    }
    // The time of each start is kept only when a bound is set; scheduleRetry counts these entries.
    if (options_.reconnectionAttemptsPerMinute > 0) attemptTimes_.push_back(clock_.monotonicMs());
    state_ = State::Opening;
    pingIntervalMs_ = pingTimeoutMs_ = 0;
    maxPayload_ = 0;
    // One timer covers the whole way to the namespace connect: it is cancelled in handleConnect,
    // not when the WebSocket opens, so a server that accepts but never answers also ends the
    // attempt.
    connectTimer_ = timers_.start(std::max(0, options_.timeoutMs), [this] {
        // Cleared first, so that teardownLink does not cancel a timer that has already fired.
        connectTimer_ = 0;
        linkFailed(QStringLiteral("timeout"));
    });
    // The query carries the token: only the address without it goes to the log.
    log(QStringLiteral("connecting to %1 (attempt %2)")
            .arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))
            .arg(backoff_.attempts() + 1));
    // Comes last, so that state and timer are in place if the transport reports back from within
    // the call.
    transport_->open(url);
}

// Drops what belongs to this one link and leaves state_ to the caller. buffer_ is kept on purpose:
// its packets go out on the next connection.
void SocketIoClient::teardownLink() {
    transport_->close();
    for (TimerId* t : {&connectTimer_, &heartbeatTimer_}) {
        if (*t) timers_.cancel(*t);
        *t = 0;
    }
    // Texts still queued came over the dead link; clearing them also ends the drain loop in
    // onTransportText.
    inbox_.clear();
    if (!acksInFlight_.empty()) {
        log(QStringLiteral("link lost, %1 acknowledgement(s) will not come").arg(acksInFlight_.size()));
        // The pending acknowledgement handlers are discarded without being called.
        acksInFlight_.clear();
    }
    engineSid_.clear();
    socketSid_.clear();
    // Lets code that has just run handlers or sent packets notice that the link it started on is
    // gone, even if another has begun.
    ++linkGeneration_;
}

// Ends the current link, at most once: when the transport reports an error and then a close, the
// second report finds the state already changed and is ignored. The new state is settled before
// any handler runs.
void SocketIoClient::linkFailed(const QString& reason, const QString& detail, bool reconnect) {
    if (state_ != State::Opening && state_ != State::Handshaking && state_ != State::Connected) return;
    const bool wasConnected = state_ == State::Connected;
    log(QStringLiteral("%1 %2%3").arg(wasConnected ? QStringLiteral("disconnected:") : QStringLiteral("attempt failed:"), reason,
                                      detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')));
    teardownLink();
    QString stopped;
    if (!reconnect) {
        stopped = reason;
    } else if (!options_.reconnection) {
        stopped = QStringLiteral("reconnection off");
    } else if (!scheduleRetry()) {
        stopped = QStringLiteral("%1 attempts within a minute").arg(options_.reconnectionAttemptsPerMinute);
    }
    // Idle is set before the handlers run, so one of them may call open() again.
    if (!stopped.isEmpty()) state_ = State::Idle;
    const bool on = wasConnected ? dispatch(disconnectHandlers_, QStringLiteral("disconnect handler"), reason)
                                 : dispatch(errorHandlers_, QStringLiteral("error handler"),
                                            detail.isEmpty() ? reason : reason + QStringLiteral(": ") + detail);
    // If a handler has just reopened the client, the state is no longer Idle and the stop is not
    // announced.
    if (on && !stopped.isEmpty() && state_ == State::Idle) dispatch(stoppedHandlers_, QStringLiteral("stopped handler"), stopped);
}

// Plans the next attempt, or returns false when it would pass the bound. With a bound of 3 and
// attempts at 0, 1000 and 3000 ms, a fourth due at 7000 finds three entries still inside the
// window and is refused.
bool SocketIoClient::scheduleRetry() {
    const int delay = backoff_.next();
    if (const int bound = options_.reconnectionAttemptsPerMinute; bound > 0) {
        // The window is measured back from the moment the attempt would start, not from now, so
        // entries that expire during the delay do not count.
        const int64_t at = clock_.monotonicMs() + delay;
        while (!attemptTimes_.empty() && attemptTimes_.front() <= at - kAttemptWindowMs) attemptTimes_.pop_front();
        if (attemptTimes_.size() >= size_t(bound)) {
            log(QStringLiteral("%1 attempts within a minute, not reconnecting").arg(attemptTimes_.size()));
            return false;
        }
    }
    state_ = State::WaitingRetry;
    log(QStringLiteral("reconnecting in %1 ms").arg(delay));
    retryTimer_ = timers_.start(delay, [this] {
        retryTimer_ = 0;
        // The state check keeps a late timer from starting a second attempt.
        if (state_ == State::WaitingRetry) startAttempt();
    });
    return true;
}

// --- transport callbacks ----------------------------------------------------------------------

void SocketIoClient::onTransportOpened() {
    // The state stays Opening: only the Engine.IO open packet moves it on.
    if (state_ == State::Opening) log(QStringLiteral("websocket open, waiting for handshake"));
}

// Counts without converting the text: a, é and € give 1 + 2 + 3 = 6 bytes, and an emoji outside
// the basic plane gives 2 + 2 = 4.
int64_t SocketIoClient::utf8Size(const QString& text) {
    int64_t bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes: two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

void SocketIoClient::messageTooLarge(int64_t bytes) {
    log(QStringLiteral("message of %1 bytes above the limit of %2 dropped").arg(bytes).arg(options_.maxMessageBytes));
    // After the link has ended the size is only logged; subscribers hear of live links alone.
    if (state_ == State::Opening || state_ == State::Handshaking || state_ == State::Connected)
        dispatch(oversizedHandlers_, QStringLiteral("oversized handler"), bytes);
}

void SocketIoClient::onTransportText(const QString& text) {
    if (state_ != State::Opening && state_ != State::Handshaking && state_ != State::Connected) return;
    // Every character is at least one byte: only a long text needs counting.
    if (options_.maxMessageBytes > 0 && text.size() > options_.maxMessageBytes / 3) {
        // A UTF-16 unit takes at most three bytes, so a text no longer than a third of the limit
        // cannot pass it. With the default 1048576, counting starts above 349525 units.
        if (const int64_t bytes = utf8Size(text); bytes > options_.maxMessageBytes) {
            messageTooLarge(bytes);
            return;
        }
    }
    inbox_.push_back(text);
    if (draining_) return;  // a handler is running (nested event loop): keep arrival order
    draining_ = true;
    auto alive = alive_;
    while (!inbox_.empty()) {
        Incoming in = socketio::decode(inbox_.front());
        // Removed before handling, because handle() may end the link and clear the inbox; a pop
        // afterwards would hit an empty queue.
        inbox_.pop_front();
        handle(in);
        // draining_ is not reset on this path, since it no longer exists.
        if (!*alive) return;  // destroyed by a handler
    }
    draining_ = false;
}

void SocketIoClient::onTransportBinary(const QByteArray& data) {
    log(QStringLiteral("binary frame of %1 byte(s) dropped").arg(data.size()));
}

void SocketIoClient::onTransportClosed(int code, const QString& reason) {
    const bool active = state_ == State::Opening || state_ == State::Handshaking || state_ == State::Connected;
    // Worked out before linkFailed, which changes the state this depends on.
    const bool tooLarge = active && code == kCloseMessageTooBig;
    // Remembered until the next successful connect, where it keeps the backoff from starting over.
    if (tooLarge) sizeLimitClosed_ = true;
    auto alive = alive_;
    linkFailed(QStringLiteral("transport close"),
               QStringLiteral("code %1%2").arg(code).arg(reason.isEmpty() ? QString() : QStringLiteral(", ") + reason));
    // The disconnect or error handlers have run by now and may have closed or destroyed the
    // client. The size of the refused message is unknown, hence -1.
    if (tooLarge && *alive && state_ != State::Closed)
        dispatch(oversizedHandlers_, QStringLiteral("oversized handler"), int64_t(-1));
}

void SocketIoClient::onTransportError(const QString& message) { linkFailed(QStringLiteral("transport error"), message); }

// --- incoming packets -------------------------------------------------------------------------

void SocketIoClient::handle(Incoming& in) {
    using Kind = Incoming::Kind;
    if (in.kind == Kind::Drop) {
        log(in.problem);
        return;
    }
    // Until the open packet has set the ping times and payload limit, Socket.IO packets have no
    // session to belong to.
    if (in.message && state_ == State::Opening) {
        log(QStringLiteral("message before the open packet dropped"));
        return;
    }
    switch (in.kind) {
    case Kind::Open:
        if (state_ != State::Opening) {
            log(QStringLiteral("unexpected open packet dropped"));
            return;
        }
        handleEngineOpen(in.data);
        return;
    // Unlike the namespace disconnect below, this does not forbid a retry.
    case Kind::Close: linkFailed(QStringLiteral("transport close"), QStringLiteral("closed by the server")); return;
    case Kind::Ping:
        if (state_ == State::Opening) {
            log(QStringLiteral("ping before the open packet dropped"));
            return;
        }
        transport_->sendText(socketio::pong());
        armHeartbeat();  // only a ping proves the link lives
        return;
    case Kind::Noop: return;
    case Kind::Connect: handleConnect(in.data); return;
    case Kind::Disconnect:
        // A deliberate kick by the server: no automatic reconnection (see the header).
        linkFailed(QStringLiteral("io server disconnect"), {}, false);
        return;
    case Kind::Event: handleEvent(in); return;
    case Kind::Ack: handleAck(in); return;
    case Kind::ConnectError: handleConnectError(in.data); return;
    case Kind::Drop: return;
    }
}

void SocketIoClient::handleEngineOpen(const Json& open) {
    const std::optional<socketio::Handshake> handshake = socketio::readHandshake(open);
    if (!handshake) {
        // A discarded value has no JSON text to quote, so it is told apart before dumping.
        linkFailed(QStringLiteral("invalid handshake"),
                   open.is_discarded() ? QStringLiteral("not JSON") : socketio::excerpt(socketio::dumpCompact(open)));
        return;
    }
    engineSid_ = handshake->sid;
    pingIntervalMs_ = handshake->pingIntervalMs;
    pingTimeoutMs_ = handshake->pingTimeoutMs;
    maxPayload_ = handshake->maxPayload;
    // The connect timer keeps running through this state, so a missing reply to the connect packet
    // still times out.
    state_ = State::Handshaking;
    armHeartbeat();
    sendPacket(socketio::connectPacket());  // to the root namespace
}

// Restarts the wait for the next ping. With an interval of 25000 and a timeout of 20000 the window
// is 45000 ms: armed at 10000, the link is given up at 55000. The deadline is also stored as a
// clock time, because the timer itself can fire late.
void SocketIoClient::armHeartbeat() {
    if (heartbeatTimer_) timers_.cancel(heartbeatTimer_);
    const int window = pingIntervalMs_ + pingTimeoutMs_;
    heartbeatDeadlineMs_ = clock_.monotonicMs() + window;
    heartbeatTimer_ = timers_.start(window, [this] {
        heartbeatTimer_ = 0;
        linkFailed(QStringLiteral("ping timeout"));
    });
}

bool SocketIoClient::heartbeatDeadlinePassed() const {
    // Without a running timer the stored deadline is left over from an earlier link and means
    // nothing.
    return heartbeatTimer_ != 0 && clock_.monotonicMs() >= heartbeatDeadlineMs_;
}

// Checks neither state nor size: callers must hold an open link, and event packets go through
// fitsPayload first.
void SocketIoClient::sendPacket(std::string_view packet) { transport_->sendText(socketio::engineMessage(packet)); }

bool SocketIoClient::fitsPayload(const std::string& packet) {
    // The extra byte is the Engine.IO type character put in front. With a limit of 100000, a
    // packet of 99999 bytes fits and one of 100000 does not. Zero or less means no limit.
    if (maxPayload_ <= 0 || static_cast<int64_t>(packet.size()) + 1 <= maxPayload_) return true;
    log(QStringLiteral("packet of %1 byte(s) exceeds the server's limit of %2, dropped").arg(packet.size() + 1).arg(maxPayload_));
    return false;
}

void SocketIoClient::handleConnect(const Json& payload) {
    if (state_ != State::Handshaking) {
        log(QStringLiteral("unexpected connect packet dropped"));
        return;
    }
    std::optional<std::string> sid = socketio::readConnectSid(payload);
    if (!sid) {
        // The attempt is not failed here; the connect timer still bounds it.
        log(QStringLiteral("malformed connect packet dropped"));
        return;
    }
    socketSid_ = std::move(*sid);
    if (connectTimer_) timers_.cancel(connectTimer_);
    connectTimer_ = 0;
    state_ = State::Connected;
    // After a close for an oversized message the delays go on growing, or a server that sends the
    // same message after each connect would be retried at the base delay forever. The flag is then
    // cleared, so a later connect resets the backoff unless the size limit strikes again.
    if (!sizeLimitClosed_) backoff_.reset();
    sizeLimitClosed_ = false;
    log(QStringLiteral("connected"));
    auto alive = alive_;
    const uint64_t generation = linkGeneration_;
    // Runs before the connect handlers, so packets emitted while offline go out ahead of those the
    // handlers emit.
    flushBuffer();
    if (!*alive || linkGeneration_ != generation) return;
    dispatch(connectHandlers_, QStringLiteral("connect handler"));
}

void SocketIoClient::flushBuffer() {
    // The state is tested on each turn because a send may end the link; what is left then stays
    // for the next one.
    while (!buffer_.empty() && state_ == State::Connected) {
        Outgoing out = std::move(buffer_.front());
        buffer_.pop_front();
        // Checked here because the limit comes with each handshake and was not known when the
        // packet was queued. A packet that is too large is dropped together with its
        // acknowledgement handler.
        if (!fitsPayload(out.packet)) continue;
        sendPacket(out.packet);
        if (out.ack) acksInFlight_[out.ackId] = std::move(out.ack);
    }
}

void SocketIoClient::handleEvent(const Incoming& in) {
    if (state_ != State::Connected) {
        log(QStringLiteral("event before the namespace connect dropped"));
        return;
    }
    HandlerList<EventHandler> handlers;
    if (const auto it = eventHandlers_.find(in.name); it != eventHandlers_.end()) handlers = it->second;
    // An event's id has meaning only on the link it came over, so no acknowledgement is sent if a
    // handler caused a reconnect.
    const uint64_t generation = linkGeneration_;
    if (!dispatch(handlers, QStringLiteral("handler of ") + QString::fromStdString(in.name), in.data)) return;
    // The server asked for an acknowledgement; handlers cannot give one, so it carries no data.
    if (in.hasId && linkGeneration_ == generation && state_ == State::Connected) {
        sendPacket(socketio::ackPacket(in.id));
    }
}

void SocketIoClient::handleAck(const Incoming& in) {
    const auto it = acksInFlight_.find(in.id);
    if (it == acksInFlight_.end()) {
        log(QStringLiteral("acknowledgement %1 matches no emit, dropped").arg(in.id));
        return;
    }
    // Taken out of the map before the call: the handler may emit, or lose the link and clear the
    // map, which would destroy the function while it runs. It also makes a repeated
    // acknowledgement match nothing.
    AckHandler ack = std::move(it->second);
    acksInFlight_.erase(it);
    auto alive = alive_;
    try {
        ack(in.data);
    } catch (const std::exception& e) {
        if (*alive) log(QStringLiteral("acknowledgement handler failed: %1").arg(e.what()));
    }
}

void SocketIoClient::handleConnectError(const Json& payload) {
    if (state_ != State::Handshaking) {
        log(QStringLiteral("unexpected connect error dropped"));
        return;
    }
    const std::optional<QString> message = socketio::readConnectError(payload);
    if (!message) {
        log(QStringLiteral("malformed connect error dropped"));
        return;
    }
    // The server's refusal ends the attempt like a transport failure, so the error handlers get
    // its message after the reason.
    linkFailed(QStringLiteral("connect error"), *message);
}

// --- emitting ---------------------------------------------------------------------------------

void SocketIoClient::emit(const std::string& event, const Json& args, AckHandler ack) {
    if (state_ == State::Closed) {
        log(QStringLiteral("emit of %1 after close dropped").arg(QString::fromStdString(event)));
        return;
    }
    if (socketio::isReservedEvent(event)) {
        log(QStringLiteral("reserved event name cannot be emitted: ") + QString::fromStdString(event));
        return;
    }
    Outgoing out;
    if (ack) {
        out.ackId = nextAckId_++;
        out.ack = std::move(ack);
    }
    // Serialised now, so the caller may change args afterwards even when the packet has to wait.
    out.packet = socketio::eventPacket(event, args, out.ack ? std::optional(out.ackId) : std::nullopt);

    if (state_ == State::Connected && !heartbeatDeadlinePassed()) {
        if (!fitsPayload(out.packet)) return;
        sendPacket(out.packet);
        if (out.ack) acksInFlight_[out.ackId] = std::move(out.ack);
        return;
    }
    if (buffer_.size() >= kMaxBufferedPackets) {
        // The dropped packet takes its acknowledgement handler with it, uncalled.
        log(QStringLiteral("send buffer full, oldest packet dropped"));
        buffer_.pop_front();
    }
    // Also reached in Idle: events emitted before open() or after a stop wait here too. Queued
    // before linkFailed below, whose handlers may close or destroy the client.
    buffer_.push_back(std::move(out));
    // Connected but past the deadline: the heartbeat timer was held back (e.g. the device slept).
    // The link is dead; the packet waits for the next connection instead of being lost on it.
    if (state_ == State::Connected) linkFailed(QStringLiteral("ping timeout"));
}

void SocketIoClient::log(const QString& line) const {
    if (log_) log_(line);
}

}  // namespace md
