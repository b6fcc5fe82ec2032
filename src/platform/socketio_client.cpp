#include "platform/socketio_client.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>

namespace md {

namespace {

// Event names the client keeps for itself; the server cannot send them and we do not emit them.
constexpr std::array<std::string_view, 6> kReservedEvents = {
    "connect", "connect_error", "disconnect", "disconnecting", "newListener", "removeListener"};

bool isReserved(std::string_view name) {
    return std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end();
}

// Compact JSON; text that is not valid UTF-8 is replaced rather than thrown at the caller.
std::string dumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}


QString excerpt(std::string_view text) {
    constexpr size_t kMax = 160;
    QString out = QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), kMax)));
    if (text.size() > kMax) out += QStringLiteral("…");
    return out;
}

QString percentEncoded(const QString& text) {
    // Everything outside the unreserved characters A-Z a-z 0-9 - . _ ~ is encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A list with one more handler; the list it was made from stays as it is for a dispatch that holds it.
template <typename Handler>
std::shared_ptr<const std::vector<Handler>> appended(const std::shared_ptr<const std::vector<Handler>>& list, Handler handler) {
    auto next = list ? std::make_shared<std::vector<Handler>>(*list) : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    return next;
}

std::function<double()> defaultRandom() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace


namespace {

// A discarded value means the text is not JSON.
Json parseJson(std::string_view text) {
    Json value;
    if (!parseJsonText(text, value)) return Json(Json::value_t::discarded);
    return value;
}

}  // namespace

// --- frame decoding ---------------------------------------------------------------------------

namespace {

using Incoming = SocketIoClient::Incoming;

Incoming dropped(QString problem, std::string_view text, bool message = false) {
    Incoming in;
    in.problem = std::move(problem);
    if (!text.empty()) in.problem += QStringLiteral(": ") + excerpt(text);
    in.message = message;
    return in;
}

Incoming decodeSocketPacket(std::string_view packet) {
    if (packet.empty()) return dropped(QStringLiteral("socket: empty message dropped"), {}, true);
    const char type = packet[0];
    if (type < '0' || type > '6') return dropped(QStringLiteral("socket: unknown packet type dropped"), packet, true);
    if (type == '5' || type == '6') return dropped(QStringLiteral("socket: binary packet dropped"), packet, true);
    size_t i = 1;
    if (i < packet.size() && packet[i] == '/') {
        const size_t comma = packet.find(',', i);
        const std::string_view nsp = packet.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
        if (nsp != "/") return dropped(QStringLiteral("socket: packet for another namespace dropped"), nsp, true);
        i = comma == std::string_view::npos ? packet.size() : comma + 1;
    }
    Incoming in;
    in.message = true;
    size_t digits = i;
    while (digits < packet.size() && packet[digits] >= '0' && packet[digits] <= '9') ++digits;
    if (digits > i) {
        const auto [end, ec] = std::from_chars(packet.data() + i, packet.data() + digits, in.id);
        if (ec != std::errc() || end != packet.data() + digits) {
            return dropped(QStringLiteral("socket: packet id out of range, dropped"), packet, true);
        }
        in.hasId = true;
        i = digits;
    }
    const std::string_view data = packet.substr(i);
    switch (type) {
    case '0':
        in.kind = Incoming::Kind::Connect;
        in.data = parseJson(data);
        return in;
    case '1':
        if (!data.empty()) return dropped(QStringLiteral("socket: disconnect packet with payload dropped"), packet, true);
        in.kind = Incoming::Kind::Disconnect;
        return in;
    case '2': {
        Json args = parseJson(data);
        if (!args.is_array() || args.empty() || !args.front().is_string()) {
            return dropped(QStringLiteral("socket: malformed event dropped"), data, true);
        }
        in.name = std::move(args.front().get_ref<std::string&>());
        if (isReserved(in.name)) {
            return dropped(QStringLiteral("socket: reserved event name from the server dropped"), in.name, true);
        }
        args.erase(args.begin());
        in.kind = Incoming::Kind::Event;
        in.data = std::move(args);
        return in;
    }
    case '3':
        if (!in.hasId) return dropped(QStringLiteral("socket: acknowledgement without id dropped"), {}, true);
        in.data = parseJson(data);
        if (!in.data.is_array()) return dropped(QStringLiteral("socket: malformed acknowledgement dropped"), data, true);
        in.kind = Incoming::Kind::Ack;
        return in;
    default:  // '4'
        in.kind = Incoming::Kind::ConnectError;
        in.data = parseJson(data);
        return in;
    }
}

}  // namespace

SocketIoClient::Incoming SocketIoClient::decode(const QString& frame) {
    if (frame.isEmpty()) return dropped(QStringLiteral("socket: empty frame dropped"), {});
    const std::string bytes = frame.toStdString();
    const std::string_view rest = std::string_view(bytes).substr(1);
    Incoming in;
    switch (bytes[0]) {
    case '0':
        in.kind = Incoming::Kind::Open;
        in.data = parseJson(rest);
        break;
    case '1':
        in.kind = Incoming::Kind::Close;
        break;
    case '2':
        if (!rest.empty()) {
            in = dropped(QStringLiteral("socket: ping with payload dropped"), bytes);
        } else {
            in.kind = Incoming::Kind::Ping;
        }
        break;
    case '4':
        in = decodeSocketPacket(rest);
        break;
    case '6':
        in.kind = Incoming::Kind::Noop;
        break;
    default:
        in = dropped(QStringLiteral("socket: unsupported packet dropped"), bytes);
        break;
    }
    return in;
}

// ---------------------------------------------------------------------------------------------

Backoff::Backoff(int baseMs, int maxMs, double factor, std::function<double()> random)
    : baseMs_(std::max(0, baseMs)),
      maxMs_(std::max(0, maxMs)),
      factor_(std::clamp(factor, 0.0, 1.0)),
      random_(random ? std::move(random) : defaultRandom()) {}

int Backoff::next() {
    // The exponent stops growing long before a double would overflow; the cap is reached anyway.
    const int exponent = std::min(attempts_, 40);
    if (attempts_ < std::numeric_limits<int>::max()) ++attempts_;
    double ms = baseMs_ * std::pow(2.0, exponent);
    if (factor_ > 0) {
        const double rand = std::clamp(random_(), 0.0, std::nextafter(1.0, 0.0));
        const double deviation = std::floor(rand * factor_ * ms);
        ms = (static_cast<int>(std::floor(rand * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return static_cast<int>(std::min(ms, maxMs_));
}

// ---------------------------------------------------------------------------------------------

SocketIoClient::SocketIoClient(SocketOptions options, std::unique_ptr<IWebSocketTransport> transport,
                               ITimers& timers, const IClock& clock, Random random)
    : options_(std::move(options)),
      transport_(std::move(transport)),
      timers_(timers),
      clock_(clock),
      backoff_(options_.reconnectionDelayMs, options_.reconnectionDelayMaxMs,
               options_.randomizationFactor, std::move(random)) {
    IWebSocketTransport::Callbacks cb;
    cb.opened = [this] { onTransportOpened(); };
    cb.text = [this](const QString& text) { onTransportText(text); };
    cb.binary = [this](const QByteArray& data) { onTransportBinary(data); };
    cb.closed = [this](int code, const QString& reason) { onTransportClosed(code, reason); };
    cb.error = [this](const QString& message) { onTransportError(message); };
    cb.oversized = [this](int64_t bytes) { messageTooLarge(bytes); };
    transport_->setCallbacks(std::move(cb));
}

SocketIoClient::~SocketIoClient() {
    close();
    *alive_ = false;
}

QUrl SocketIoClient::connectionUrl(const SocketOptions& options) {
    QUrl in(options.url.trimmed(), QUrl::TolerantMode);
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
    if (in.port() != -1) out.setPort(in.port());
    if (!in.userName().isEmpty()) out.setUserInfo(in.userInfo());

    QString path = in.path();
    if (path.isEmpty() || path == QLatin1String("/")) path = QStringLiteral("/socket.io/");
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    out.setPath(path);

    QString query = QStringLiteral("EIO=4&transport=websocket");
    for (const auto& [key, value] : options.query) {
        if (key == QLatin1String("EIO") || key == QLatin1String("transport")) continue;
        query += QLatin1Char('&') + percentEncoded(key) + QLatin1Char('=') + percentEncoded(value);
    }
    const QString existing = in.query(QUrl::FullyEncoded);
    if (!existing.isEmpty()) query += QLatin1Char('&') + existing;
    out.setQuery(query, QUrl::StrictMode);
    return out;
}

// --- handlers -------------------------------------------------------------------------------

template <typename Handler, typename... Args>
bool SocketIoClient::dispatch(const std::shared_ptr<const std::vector<Handler>>& handlers, const QString& what,
                              const Args&... args) {
    if (!handlers) return true;
    const auto snapshot = handlers;  // the list may be replaced while its handlers run
    auto alive = alive_;
    for (const auto& handler : *snapshot) {
        try {
            handler(args...);
        } catch (const std::exception& e) {
            if (*alive) log(QStringLiteral("socket: %1 failed: %2").arg(what, QString::fromUtf8(e.what())));
        }
        if (!*alive || state_ == State::Closed) return false;
    }
    return true;
}

// --- subscriptions ----------------------------------------------------------------------------

void SocketIoClient::on(const std::string& event, EventHandler handler) {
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
    if (state_ != State::Idle) return;  // already active, or closed for good
    backoff_.reset();
    attemptTimes_.clear();
    sizeLimitClosed_ = false;
    startAttempt();
}

void SocketIoClient::close() {
    if (state_ == State::Closed) return;
    if (state_ == State::Connected) sendPacket("1");  // leave the namespace politely
    teardownLink();
    if (retryTimer_) timers_.cancel(retryTimer_);
    retryTimer_ = 0;
    if (!buffer_.empty()) log(QStringLiteral("socket: closed with %1 unsent packet(s)").arg(buffer_.size()));
    buffer_.clear();
    state_ = State::Closed;
}

void SocketIoClient::startAttempt() {
    const QUrl url = connectionUrl(options_);
    if (!url.isValid()) {
        state_ = State::Idle;
        log(QStringLiteral("socket: unusable address"));
        if (dispatch(errorHandlers_, QStringLiteral("error handler"), QStringLiteral("invalid address")))
            dispatch(stoppedHandlers_, QStringLiteral("stopped handler"), QStringLiteral("invalid address"));
        return;
    }
    if (options_.reconnectionAttemptsPerMinute > 0) attemptTimes_.push_back(clock_.monotonicMs());
    state_ = State::Opening;
    pingIntervalMs_ = pingTimeoutMs_ = 0;
    maxPayload_ = 0;
    connectTimer_ = timers_.start(std::max(0, options_.timeoutMs), [this] {
        connectTimer_ = 0;
        linkFailed(QStringLiteral("timeout"));
    });
    // The query carries the token: only the address without it goes to the log.
    log(QStringLiteral("socket: connecting to %1 (attempt %2)")
            .arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))
            .arg(backoff_.attempts() + 1));
    transport_->open(url);
}

void SocketIoClient::teardownLink() {
    transport_->close();
    for (TimerId* t : {&connectTimer_, &heartbeatTimer_}) {
        if (*t) timers_.cancel(*t);
        *t = 0;
    }
    inbox_.clear();
    if (!acksInFlight_.empty()) {
        log(QStringLiteral("socket: link lost, %1 acknowledgement(s) will not come").arg(acksInFlight_.size()));
        acksInFlight_.clear();
    }
    engineSid_.clear();
    socketSid_.clear();
    ++linkGeneration_;
}

void SocketIoClient::linkFailed(const QString& reason, const QString& detail, bool reconnect) {
    if (state_ != State::Opening && state_ != State::Handshaking && state_ != State::Connected) return;
    const bool wasConnected = state_ == State::Connected;
    log(QStringLiteral("socket: %1 %2%3")
            .arg(wasConnected ? QStringLiteral("disconnected:") : QStringLiteral("attempt failed:"), reason,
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
    if (!stopped.isEmpty()) state_ = State::Idle;
    const bool on = wasConnected
                        ? dispatch(disconnectHandlers_, QStringLiteral("disconnect handler"), reason)
                        : dispatch(errorHandlers_, QStringLiteral("error handler"),
                                   detail.isEmpty() ? reason : reason + QStringLiteral(": ") + detail);
    if (on && !stopped.isEmpty() && state_ == State::Idle) dispatch(stoppedHandlers_, QStringLiteral("stopped handler"), stopped);
}

bool SocketIoClient::scheduleRetry() {
    const int delay = backoff_.next();
    if (const int bound = options_.reconnectionAttemptsPerMinute; bound > 0) {
        const int64_t at = clock_.monotonicMs() + delay;
        while (!attemptTimes_.empty() && attemptTimes_.front() <= at - kAttemptWindowMs) attemptTimes_.pop_front();
        if (attemptTimes_.size() >= size_t(bound)) {
            log(QStringLiteral("socket: %1 attempts within a minute, not reconnecting").arg(attemptTimes_.size()));
            return false;
        }
    }
    state_ = State::WaitingRetry;
    log(QStringLiteral("socket: reconnecting in %1 ms").arg(delay));
    retryTimer_ = timers_.start(delay, [this] {
        retryTimer_ = 0;
        if (state_ == State::WaitingRetry) startAttempt();
    });
    return true;
}

// --- transport callbacks ----------------------------------------------------------------------

void SocketIoClient::onTransportOpened() {
    if (state_ == State::Opening) log(QStringLiteral("socket: websocket open, waiting for handshake"));
}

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
    log(QStringLiteral("socket: message of %1 bytes above the limit of %2 dropped").arg(bytes).arg(options_.maxMessageBytes));
    if (state_ == State::Opening || state_ == State::Handshaking || state_ == State::Connected)
        dispatch(oversizedHandlers_, QStringLiteral("oversized handler"), bytes);
}

void SocketIoClient::onTransportText(const QString& text) {
    if (state_ != State::Opening && state_ != State::Handshaking && state_ != State::Connected) return;
    // Every character is at least one byte: only a long text needs counting.
    if (options_.maxMessageBytes > 0 && text.size() > options_.maxMessageBytes / 3) {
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
        Incoming in = decode(inbox_.front());
        inbox_.pop_front();
        handle(in);
        if (!*alive) return;  // destroyed by a handler
    }
    draining_ = false;
}

void SocketIoClient::onTransportBinary(const QByteArray& data) {
    log(QStringLiteral("socket: binary frame of %1 byte(s) dropped").arg(data.size()));
}

void SocketIoClient::onTransportClosed(int code, const QString& reason) {
    const bool active = state_ == State::Opening || state_ == State::Handshaking || state_ == State::Connected;
    const bool tooLarge = active && code == kCloseMessageTooBig;
    if (tooLarge) sizeLimitClosed_ = true;
    auto alive = alive_;
    linkFailed(QStringLiteral("transport close"),
               QStringLiteral("code %1%2").arg(code).arg(reason.isEmpty() ? QString() : QStringLiteral(", ") + reason));
    if (tooLarge && *alive && state_ != State::Closed) dispatch(oversizedHandlers_, QStringLiteral("oversized handler"), int64_t(-1));
}

void SocketIoClient::onTransportError(const QString& message) {
    linkFailed(QStringLiteral("transport error"), message);
}

// --- incoming packets -------------------------------------------------------------------------

void SocketIoClient::handle(Incoming& in) {
    using Kind = Incoming::Kind;
    if (in.kind == Kind::Drop) {
        log(in.problem);
        return;
    }
    if (in.message && state_ == State::Opening) {
        log(QStringLiteral("socket: message before the open packet dropped"));
        return;
    }
    switch (in.kind) {
    case Kind::Open:
        if (state_ != State::Opening) {
            log(QStringLiteral("socket: unexpected open packet dropped"));
            return;
        }
        handleEngineOpen(in.data);
        return;
    case Kind::Close:
        linkFailed(QStringLiteral("transport close"), QStringLiteral("closed by the server"));
        return;
    case Kind::Ping:
        if (state_ == State::Opening) {
            log(QStringLiteral("socket: ping before the open packet dropped"));
            return;
        }
        transport_->sendText(QStringLiteral("3"));
        armHeartbeat();  // only a ping proves the link lives
        return;
    case Kind::Noop:
        return;
    case Kind::Connect:
        handleConnect(in.data);
        return;
    case Kind::Disconnect:
        // A deliberate kick by the server: no automatic reconnection (see the header).
        linkFailed(QStringLiteral("io server disconnect"), {}, false);
        return;
    case Kind::Event:
        handleEvent(in);
        return;
    case Kind::Ack:
        handleAck(in);
        return;
    case Kind::ConnectError:
        handleConnectError(in.data);
        return;
    case Kind::Drop:
        return;
    }
}

void SocketIoClient::handleEngineOpen(const Json& open) {
    const auto positive = [&open](const char* key) {
        const auto it = open.find(key);
        return it != open.end() && it->is_number_integer() && it->get<int64_t>() > 0 &&
               it->get<int64_t>() <= std::numeric_limits<int>::max() / 4;
    };
    if (!open.is_object() || !open.contains("sid") || !open["sid"].is_string() || !positive("pingInterval") ||
        !positive("pingTimeout")) {
        linkFailed(QStringLiteral("invalid handshake"), open.is_discarded() ? QStringLiteral("not JSON") : excerpt(dumpCompact(open)));
        return;
    }
    engineSid_ = open["sid"].get<std::string>();
    pingIntervalMs_ = open["pingInterval"].get<int>();
    pingTimeoutMs_ = open["pingTimeout"].get<int>();
    const auto payload = open.find("maxPayload");
    maxPayload_ = payload != open.end() && payload->is_number_integer() ? std::max<int64_t>(0, payload->get<int64_t>()) : 0;
    state_ = State::Handshaking;
    armHeartbeat();
    sendPacket("0");  // CONNECT to the root namespace
}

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
    return heartbeatTimer_ != 0 && clock_.monotonicMs() >= heartbeatDeadlineMs_;
}

void SocketIoClient::sendPacket(std::string_view packet) {
    QString text;
    text.reserve(static_cast<qsizetype>(packet.size() + 1));
    text += QLatin1Char('4');
    text += QString::fromUtf8(packet.data(), static_cast<qsizetype>(packet.size()));
    transport_->sendText(text);
}

bool SocketIoClient::fitsPayload(const std::string& packet) {
    if (maxPayload_ <= 0 || static_cast<int64_t>(packet.size()) + 1 <= maxPayload_) return true;
    log(QStringLiteral("socket: packet of %1 byte(s) exceeds the server's limit of %2, dropped")
            .arg(packet.size() + 1)
            .arg(maxPayload_));
    return false;
}

void SocketIoClient::handleConnect(const Json& payload) {
    if (state_ != State::Handshaking) {
        log(QStringLiteral("socket: unexpected connect packet dropped"));
        return;
    }
    if (!payload.is_object() || !payload.contains("sid") || !payload["sid"].is_string()) {
        log(QStringLiteral("socket: malformed connect packet dropped"));
        return;
    }
    socketSid_ = payload["sid"].get<std::string>();
    if (connectTimer_) timers_.cancel(connectTimer_);
    connectTimer_ = 0;
    state_ = State::Connected;
    if (!sizeLimitClosed_) backoff_.reset();
    sizeLimitClosed_ = false;
    log(QStringLiteral("socket: connected"));
    auto alive = alive_;
    const uint64_t generation = linkGeneration_;
    flushBuffer();
    if (!*alive || linkGeneration_ != generation) return;
    dispatch(connectHandlers_, QStringLiteral("connect handler"));
}

void SocketIoClient::flushBuffer() {
    while (!buffer_.empty() && state_ == State::Connected) {
        Outgoing out = std::move(buffer_.front());
        buffer_.pop_front();
        if (!fitsPayload(out.packet)) continue;
        sendPacket(out.packet);
        if (out.ack) acksInFlight_[out.ackId] = std::move(out.ack);
    }
}

void SocketIoClient::handleEvent(const Incoming& in) {
    if (state_ != State::Connected) {
        log(QStringLiteral("socket: event before the namespace connect dropped"));
        return;
    }
    HandlerList<EventHandler> handlers;
    if (const auto it = eventHandlers_.find(in.name); it != eventHandlers_.end()) handlers = it->second;
    const uint64_t generation = linkGeneration_;
    if (!dispatch(handlers, QStringLiteral("handler of ") + QString::fromStdString(in.name), in.data)) return;
    // The server asked for an acknowledgement; handlers cannot give one, so it carries no data.
    if (in.hasId && linkGeneration_ == generation && state_ == State::Connected) {
        sendPacket("3" + std::to_string(in.id) + "[]");
    }
}

void SocketIoClient::handleAck(const Incoming& in) {
    const auto it = acksInFlight_.find(in.id);
    if (it == acksInFlight_.end()) {
        log(QStringLiteral("socket: acknowledgement %1 matches no emit, dropped").arg(in.id));
        return;
    }
    AckHandler ack = std::move(it->second);
    acksInFlight_.erase(it);
    auto alive = alive_;
    try {
        ack(in.data);
    } catch (const std::exception& e) {
        if (*alive) log(QStringLiteral("socket: acknowledgement handler failed: %1").arg(e.what()));
    }
}

void SocketIoClient::handleConnectError(const Json& payload) {
    if (state_ != State::Handshaking) {
        log(QStringLiteral("socket: unexpected connect error dropped"));
        return;
    }
    QString message;
    if (payload.is_object() && payload.contains("message") && payload["message"].is_string()) {
        message = QString::fromStdString(payload["message"].get<std::string>());
    } else if (payload.is_string()) {
        message = QString::fromStdString(payload.get<std::string>());
    } else {
        log(QStringLiteral("socket: malformed connect error dropped"));
        return;
    }
    linkFailed(QStringLiteral("connect error"), message);
}

// --- emitting ---------------------------------------------------------------------------------

void SocketIoClient::emit(const std::string& event, const Json& args, AckHandler ack) {
    if (state_ == State::Closed) {
        log(QStringLiteral("socket: emit of %1 after close dropped").arg(QString::fromStdString(event)));
        return;
    }
    if (isReserved(event)) {
        log(QStringLiteral("socket: reserved event name cannot be emitted: ") + QString::fromStdString(event));
        return;
    }
    Json list = Json::array();
    list.push_back(event);
    if (args.is_array()) {
        for (const auto& arg : args) list.push_back(arg);
    } else if (!args.is_null()) {
        list.push_back(args);
    }
    Outgoing out;
    out.packet = "2";
    if (ack) {
        out.ackId = nextAckId_++;
        out.packet += std::to_string(out.ackId);
        out.ack = std::move(ack);
    }
    out.packet += dumpCompact(list);

    if (state_ == State::Connected && !heartbeatDeadlinePassed()) {
        if (!fitsPayload(out.packet)) return;
        sendPacket(out.packet);
        if (out.ack) acksInFlight_[out.ackId] = std::move(out.ack);
        return;
    }
    if (buffer_.size() >= kMaxBufferedPackets) {
        log(QStringLiteral("socket: send buffer full, oldest packet dropped"));
        buffer_.pop_front();
    }
    buffer_.push_back(std::move(out));
    // Connected but past the deadline: the heartbeat timer was held back (e.g. the device slept).
    // The link is dead; the packet waits for the next connection instead of being lost on it.
    if (state_ == State::Connected) linkFailed(QStringLiteral("ping timeout"));
}

void SocketIoClient::log(const QString& line) const {
    if (log_) log_(line);
}

}  // namespace md
