/*
 * Turns a text frame into an Incoming, and events and ids into packet text. decode() chooses by
 * the Engine.IO type character and passes the remainder of a message to decodeSocketPacket(),
 * which peels off type, namespace and id before it parses the JSON. Frames refused there come back
 * as Kind::Drop with a problem text. Open, connect and connect-error payloads are handed on
 * unchecked; the read functions test them later and give nullopt when a needed field is absent or
 * of the wrong type.
 */
#include "platform/socketio_codec.h"

#include "platform/record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace md::socketio {

namespace {

constexpr std::array<std::string_view, 6> kReservedEvents = {"connect",       "connect_error", "disconnect",
                                                             "disconnecting", "newListener",   "removeListener"};

// A payload as JSON; a discarded value when it is not JSON.
Json payloadOf(std::string_view text) { return tryParseJson(text).value_or(Json(Json::value_t::discarded)); }

// Builds a fresh Incoming whose kind stays at its default, Drop, so an id or name already read
// from a refused packet does not travel with it.
Incoming dropped(QString problem, std::string_view text, bool message = false) {
    Incoming in;
    in.problem = std::move(problem);
    if (!text.empty()) in.problem += QStringLiteral(": ") + excerpt(text);
    in.message = message;
    return in;
}

Incoming decodeSocketPacket(std::string_view packet) {
    if (packet.empty()) return dropped(QStringLiteral("empty message dropped"), {}, true);
    const char type = packet[0];
    if (type < '0' || type > '6') return dropped(QStringLiteral("unknown packet type dropped"), packet, true);
    if (type == '5' || type == '6') return dropped(QStringLiteral("binary packet dropped"), packet, true);
    size_t i = 1;
    // An explicit root namespace is accepted: in "2/,5[...]" the comma is at 2, so reading goes on
    // at 3 with the id. Without a comma the namespace runs to the end and the payload is empty.
    if (i < packet.size() && packet[i] == '/') {
        const size_t comma = packet.find(',', i);
        const std::string_view nsp = packet.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
        if (nsp != "/") return dropped(QStringLiteral("packet for another namespace dropped"), nsp, true);
        i = comma == std::string_view::npos ? packet.size() : comma + 1;
    }
    Incoming in;
    in.message = true;
    // The digits end at the first other character, so no separator is needed: 212["chat",1] is
    // type 2, id 12 and payload ["chat",1].
    size_t digits = i;
    while (digits < packet.size() && packet[digits] >= '0' && packet[digits] <= '9') ++digits;
    if (digits > i) {
        const auto [end, ec] = std::from_chars(packet.data() + i, packet.data() + digits, in.id);
        // from_chars reports an error when the digits exceed 64 bits; without this check the
        // packet would pass with id 0.
        if (ec != std::errc() || end != packet.data() + digits) {
            return dropped(QStringLiteral("packet id out of range, dropped"), packet, true);
        }
        in.hasId = true;
        i = digits;
    }
    const std::string_view data = packet.substr(i);
    switch (type) {
    case '0':
        in.kind = Incoming::Kind::Connect;
        in.data = payloadOf(data);
        return in;
    case '1':
        if (!data.empty()) return dropped(QStringLiteral("disconnect packet with payload dropped"), packet, true);
        in.kind = Incoming::Kind::Disconnect;
        return in;
    case '2': {
        Json args = payloadOf(data);
        // The order matters: front() may only be called once the value is known to be an array
        // with an element. Text that is not JSON fails the first test.
        if (!args.is_array() || args.empty() || !args.front().is_string()) {
            return dropped(QStringLiteral("malformed event dropped"), data, true);
        }
        in.name = std::move(args.front().get_ref<std::string&>());
        if (isReservedEvent(in.name)) {
            return dropped(QStringLiteral("reserved event name from the server dropped"), in.name, true);
        }
        // The name has been moved out by now, so its emptied slot goes and only arguments remain:
        // ["chat",1,2] becomes name "chat" and data [1,2], while ["chat"] leaves an empty array.
        args.erase(args.begin());
        in.kind = Incoming::Kind::Event;
        in.data = std::move(args);
        return in;
    }
    case '3':
        if (!in.hasId) return dropped(QStringLiteral("acknowledgement without id dropped"), {}, true);
        in.data = payloadOf(data);
        // An empty payload is not JSON and is refused here too: "37" is dropped, "37[]" is an
        // acknowledgement of packet 7 without data.
        if (!in.data.is_array()) return dropped(QStringLiteral("malformed acknowledgement dropped"), data, true);
        in.kind = Incoming::Kind::Ack;
        return in;
    default:  // '4'
        in.kind = Incoming::Kind::ConnectError;
        in.data = payloadOf(data);
        return in;
    }
}

}  // namespace

bool isReservedEvent(std::string_view name) {
    return std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end();
}

Incoming decode(const QString& frame) {
    if (frame.isEmpty()) return dropped(QStringLiteral("empty frame dropped"), {});
    const std::string bytes = frame.toStdString();
    // A view into bytes, which must outlive it; what the result keeps is copied out. The
    // empty-frame check above guarantees the first byte that is skipped.
    const std::string_view rest = std::string_view(bytes).substr(1);
    Incoming in;
    switch (bytes[0]) {
    case '0':
        in.kind = Incoming::Kind::Open;
        in.data = payloadOf(rest);
        break;
    case '1': in.kind = Incoming::Kind::Close; break;
    case '2':
        if (!rest.empty()) {
            in = dropped(QStringLiteral("ping with payload dropped"), bytes);
        } else {
            in.kind = Incoming::Kind::Ping;
        }
        break;
    case '4': in = decodeSocketPacket(rest); break;
    case '6': in.kind = Incoming::Kind::Noop; break;
    // A pong ("3") from the server also ends here, since this side answers pings and sends none.
    default: in = dropped(QStringLiteral("unsupported packet dropped"), bytes); break;
    }
    return in;
}

std::optional<Handshake> readHandshake(const Json& open) {
    if (!open.is_object()) return std::nullopt;
    const auto positive = [&open](const char* key) -> std::optional<int> {
        const auto it = open.find(key);
        if (it == open.end() || !it->is_number_integer()) return std::nullopt;
        const int64_t v = it->get<int64_t>();
        // The bound of a quarter of the int range (536870911) lets interval and timeout be added
        // as int without overflow. Zero and negative values would give no usable deadline.
        if (v <= 0 || v > std::numeric_limits<int>::max() / 4) return std::nullopt;
        return int(v);
    };
    const auto sid = open.find("sid");
    const std::optional<int> interval = positive("pingInterval");
    const std::optional<int> timeout = positive("pingTimeout");
    if (sid == open.end() || !sid->is_string() || !interval || !timeout) return std::nullopt;
    Handshake h;
    h.sid = sid->get<std::string>();
    h.pingIntervalMs = *interval;
    h.pingTimeoutMs = *timeout;
    const auto payload = open.find("maxPayload");
    // Unlike the other fields, a missing, non-integer or negative maxPayload does not refuse the
    // handshake; it becomes 0.
    h.maxPayload = payload != open.end() && payload->is_number_integer() ? std::max<int64_t>(0, payload->get<int64_t>()) : 0;
    return h;
}

std::optional<std::string> readConnectSid(const Json& payload) {
    if (!payload.is_object()) return std::nullopt;
    const auto sid = payload.find("sid");
    if (sid == payload.end() || !sid->is_string()) return std::nullopt;
    return sid->get<std::string>();
}

std::optional<QString> readConnectError(const Json& payload) {
    if (payload.is_object()) {
        const auto message = payload.find("message");
        if (message != payload.end() && message->is_string()) return QString::fromStdString(message->get<std::string>());
        return std::nullopt;
    }
    if (payload.is_string()) return QString::fromStdString(payload.get<std::string>());
    return std::nullopt;
}

std::string connectPacket() { return "0"; }

std::string disconnectPacket() { return "1"; }

// An array is spread into separate arguments, so a single argument that is itself an array must be
// wrapped: [[1,2]]. Event "chat" with [1,"a"] and id 12 gives 212["chat",1,"a"].
std::string eventPacket(std::string_view event, const Json& args, std::optional<uint64_t> ackId) {
    Json list = Json::array();
    list.push_back(std::string(event));
    if (args.is_array()) {
        for (const auto& arg : args) list.push_back(arg);
    } else if (!args.is_null()) {
        list.push_back(args);
    }
    std::string packet = "2";
    if (ackId) packet += std::to_string(*ackId);
    packet += dumpCompact(list);
    return packet;
}

std::string ackPacket(uint64_t id) { return "3" + std::to_string(id) + "[]"; }

QString engineMessage(std::string_view packet) {
    QString text;
    // UTF-8 never has fewer bytes than the text has UTF-16 units, so this one reservation, plus
    // the type character, suffices.
    text.reserve(static_cast<qsizetype>(packet.size()) + 1);
    text += QLatin1Char('4');
    text += QString::fromUtf8(packet.data(), static_cast<qsizetype>(packet.size()));
    return text;
}

QString pong() { return QStringLiteral("3"); }

std::string dumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

QString excerpt(std::string_view text) {
    constexpr size_t kMax = 160;
    // The cut is at 160 bytes, not characters; a character split there shows as a replacement
    // mark, which is acceptable in a log line.
    QString out = QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), kMax)));
    if (text.size() > kMax) out += QStringLiteral("…");
    return out;
}

}  // namespace md::socketio
