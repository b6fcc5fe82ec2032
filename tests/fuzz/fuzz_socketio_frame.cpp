// One WebSocket text frame through the Engine.IO / Socket.IO decoder: never a crash, every packet
// that is kept has the shape the client relies on, and an event re-encoded decodes to itself.
#include "fuzz_check.h"
#include "platform/socketio_codec.h"

#include <array>

namespace {

using md::Json;
using In = md::socketio::Incoming;

// Exact, case-sensitive match against names Socket.IO keeps for its own lifecycle events; the
// array is built once and reused by later fuzz runs.
bool reserved(const std::string& name) {
    static const std::array<std::string, 6> names = {"connect",       "connect_error", "disconnect",
                                                     "disconnecting", "newListener",   "removeListener"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Invalid UTF-8 becomes U+FFFD here, so the checks below compare with `shown`, the text the
    // decoder really saw, and not with the raw bytes.
    const QString frame = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const In in = md::socketio::decode(frame);
    const std::string shown = frame.toStdString();
    switch (in.kind) {
    case In::Kind::Drop: FUZZ_CHECK(!in.problem.isEmpty(), "a dropped frame without a reason: " + shown); break;
    case In::Kind::Event: {
        FUZZ_CHECK(in.message, "an event outside a message: " + shown);
        FUZZ_CHECK(in.data.is_array(), "event arguments that are not an array: " + shown);
        FUZZ_CHECK(!reserved(in.name), "a reserved event name kept: " + shown);
        // 4 is the Engine.IO message type and 2 the Socket.IO event type, so an event frame has to
        // begin with both digits.
        FUZZ_CHECK(shown.size() >= 2 && shown.compare(0, 2, "42") == 0, "an event from a frame not starting 42: " + shown);
        // Re-encoded (with its id), the event decodes to the same name, id and arguments.
        Json args = Json::array({in.name});
        // `in.data` holds the arguments without the name, so the name goes back in front: name
        // "chat", id 5 and data [1] give 425["chat",1].
        for (const auto& a : in.data) args.push_back(a);
        // The id is written only when there was one, so that `hasId` can be compared too. The
        // replace handler keeps dump from throwing on invalid UTF-8.
        const std::string again =
            "42" + (in.hasId ? std::to_string(in.id) : std::string()) + args.dump(-1, ' ', false, Json::error_handler_t::replace);
        const In back = md::socketio::decode(QString::fromStdString(again));
        FUZZ_CHECK(back.kind == In::Kind::Event && back.name == in.name && back.hasId == in.hasId && back.id == in.id &&
                       back.data == in.data,
                   "the event re-encoded as " + again + " decodes differently; frame: " + shown);
        break;
    }
    case In::Kind::Ack:
        FUZZ_CHECK(in.message && in.hasId, "an acknowledgement without an id: " + shown);
        FUZZ_CHECK(in.data.is_array(), "acknowledgement arguments that are not an array: " + shown);
        break;
    // The whole frame has to be the single digit; a text such as 2probe must not come out as Ping.
    case In::Kind::Ping: FUZZ_CHECK(shown == "2", "a ping from " + shown); break;
    case In::Kind::Connect:
    case In::Kind::ConnectError:
    case In::Kind::Disconnect:
        FUZZ_CHECK(in.message && shown.size() >= 2 && shown[0] == '4', "a namespace packet outside a message: " + shown);
        break;
    // For an empty frame shown[0] is the terminating NUL, so the check fails cleanly instead of
    // reading out of range.
    case In::Kind::Open: FUZZ_CHECK(!in.message && shown[0] == '0', "an open packet from " + shown); break;
    case In::Kind::Close:
    case In::Kind::Noop: FUZZ_CHECK(!in.message, "an Engine.IO packet marked as a message: " + shown); break;
    }
    return 0;
}
