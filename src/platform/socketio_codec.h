#pragma once
// The Engine.IO 4 / Socket.IO 5 packets of one WebSocket, taken apart and put together. Pure: no
// state, no I/O; what a packet means for the connection is the client's to decide
// (socketio_client.h).
//
// A text frame is an Engine.IO packet: its first character is the type (0 open, 1 close, 2 ping,
// 3 pong, 4 message, 6 noop). A message carries one Socket.IO packet: type (0 CONNECT,
// 1 DISCONNECT, 2 EVENT, 3 ACK, 4 CONNECT_ERROR; 5 and 6 are binary), then an optional namespace
// ("/admin,"), an optional id (decimal digits) and the JSON payload.
#include "platform/json.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace md::socketio {

// Event names the client keeps for itself; the server cannot send them and the client does not
// emit them.
bool isReservedEvent(std::string_view name);

// One text frame taken apart.
struct Incoming {
    enum class Kind { Drop, Open, Close, Ping, Noop, Connect, Disconnect, Event, Ack, ConnectError };
    Kind kind = Kind::Drop;
    bool message = false;  // an Engine.IO message, i.e. a Socket.IO packet
    QString problem;       // Drop: why, for the log
    Json data;             // Open, Connect, ConnectError: payload (discarded when not JSON); Event, Ack: the arguments
    std::string name;      // Event
    bool hasId = false;
    uint64_t id = 0;
};
Incoming decode(const QString& frame);

// The Engine.IO open packet's payload, when it has what the client needs.
struct Handshake {
    std::string sid;
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;
    int64_t maxPayload = 0;  // 0: not given
};
std::optional<Handshake> readHandshake(const Json& open);
// The session id of a CONNECT packet's payload.
std::optional<std::string> readConnectSid(const Json& payload);
// The message of a CONNECT_ERROR packet's payload ({"message": ...} or a text).
std::optional<QString> readConnectError(const Json& payload);

// Socket.IO packets to send, without the Engine.IO message prefix (engineMessage adds it).
std::string connectPacket();     // to the root namespace
std::string disconnectPacket();  // from the root namespace
// An EVENT: `args` as an array is the list of arguments, null is none, any other value the one
// argument; with an id the server is asked for an acknowledgement.
std::string eventPacket(std::string_view event, const Json& args, std::optional<uint64_t> ackId = std::nullopt);
// The acknowledgement the client gives the server: no data.
std::string ackPacket(uint64_t id);
// A Socket.IO packet inside an Engine.IO message.
QString engineMessage(std::string_view packet);
// The Engine.IO answer to a ping.
QString pong();

// Compact JSON; text that is not valid UTF-8 is replaced rather than thrown at the caller.
std::string dumpCompact(const Json& value);
// The start of a packet, for a log line.
QString excerpt(std::string_view text);

}  // namespace md::socketio
