// The Engine.IO / Socket.IO packet codec on its own: frames taken apart, packets put together, and
// the payloads of the handshake packets read.
#include "platform/socketio_codec.h"

#include <gtest/gtest.h>

namespace md {
namespace {

using socketio::Incoming;
using Kind = Incoming::Kind;

// Checks the packet codec mostly through tables of cases: each row becomes one parameterized test
// that runs a codec function and compares the result field by field. Incoming frames go through
// decode alone. Outgoing event packets are first compared as text, then wrapped by engineMessage
// and decoded again, so the two directions must agree. Handshake and connect payloads are read
// from JSON values, where unusable input has to give an empty optional.
struct FrameCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores, or GoogleTest rejects it.
    const char* what;
    const char* frame;
    Kind kind;
    bool message;
    // Compared for every row, so it must be an empty string where no name is expected, including
    // an event that is dropped for its reserved name.
    const char* name;  // Event
    std::optional<uint64_t> id;
    // For an event these are the arguments after the name: the name is taken out of the array, and
    // an event without arguments leaves [] rather than null.
    const char* data;  // the decoded payload or arguments, compact; nullptr: none looked at
};

class SocketIoCodecDecode : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SocketIoCodecDecode, TakesTheFrameApart) {
    const FrameCase& c = GetParam();
    const Incoming in = socketio::decode(QString::fromUtf8(c.frame));
    EXPECT_EQ(in.kind, c.kind) << in.problem.toStdString();
    EXPECT_EQ(in.message, c.message);
    EXPECT_EQ(in.name, c.name);
    EXPECT_EQ(in.hasId, c.id.has_value());
    if (c.id) EXPECT_EQ(in.id, *c.id);
    if (c.data) EXPECT_EQ(socketio::dumpCompact(in.data), c.data);
    // Checked in both directions. The row "0{" shows the limit: its payload is not valid JSON, yet
    // the frame still counts as Open and gives no problem, so spotting a bad payload is left to
    // whoever reads the handshake.
    EXPECT_EQ(in.problem.isEmpty(), c.kind != Kind::Drop) << "a reason exactly for what is dropped";
}

// The leading digits are read one layer at a time. In 4217["q","x"], 4 is an Engine.IO message, 2
// a Socket.IO event and 17 the ack id; "q" is then the name and ["x"] the arguments. The message
// flag follows the first digit alone, so a dropped packet such as 42/admin,["ev"] still has it
// set, while a dropped 2probe does not. An argument that is itself JSON text stays a string.
INSTANTIATE_TEST_SUITE_P(
    Frames, SocketIoCodecDecode,
    ::testing::Values(
        FrameCase{
            "open", R"(0{"sid":"e","pingInterval":25000})", Kind::Open, false, "", {}, R"({"sid":"e","pingInterval":25000})"},
        FrameCase{"open_not_json", "0{", Kind::Open, false, "", {}, nullptr},
        FrameCase{"close", "1", Kind::Close, false, "", {}, nullptr}, FrameCase{"ping", "2", Kind::Ping, false, "", {}, nullptr},
        FrameCase{"ping_with_payload", "2probe", Kind::Drop, false, "", {}, nullptr},
        FrameCase{"pong_from_the_server", "3", Kind::Drop, false, "", {}, nullptr},
        FrameCase{"noop", "6", Kind::Noop, false, "", {}, nullptr},
        FrameCase{"connect", R"(40{"sid":"s"})", Kind::Connect, true, "", {}, R"({"sid":"s"})"},
        FrameCase{"disconnect", "41", Kind::Disconnect, true, "", {}, nullptr},
        FrameCase{"event",
                  R"(42["server-sent-chat","{\"id\":1}",2])",
                  Kind::Event,
                  true,
                  "server-sent-chat",
                  {},
                  R"(["{\"id\":1}",2])"},
        FrameCase{"event_without_arguments", R"(42["ping-me"])", Kind::Event, true, "ping-me", {}, "[]"},
        FrameCase{"event_asking_an_ack", R"(4217["q","x"])", Kind::Event, true, "q", 17, R"(["x"])"},
        FrameCase{"event_in_the_root_namespace_named", R"(42/,["ev",true])", Kind::Event, true, "ev", {}, "[true]"},
        FrameCase{"event_unicode", R"(42["ev","Xin chào ⚽"])", Kind::Event, true, "ev", {}, R"(["Xin chào ⚽"])"},
        FrameCase{"ack", R"(437["ok",7])", Kind::Ack, true, "", 7, R"(["ok",7])"},
        FrameCase{"connect_error",
                  R"(44{"message":"unauthorized"})",
                  Kind::ConnectError,
                  true,
                  "",
                  {},
                  R"({"message":"unauthorized"})"},
        FrameCase{"reserved_name", R"(42["disconnect"])", Kind::Drop, true, "", {}, nullptr},
        FrameCase{"other_namespace", R"(42/admin,["ev"])", Kind::Drop, true, "", {}, nullptr},
        FrameCase{"binary_event", R"(451-["ev",{"_placeholder":true,"num":0}])", Kind::Drop, true, "", {}, nullptr},
        FrameCase{"empty", "", Kind::Drop, false, "", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

struct EventCase {
    const char* what;
    // The shape decides the argument list: an array is spread into separate arguments, null gives
    // none, and any other value is passed as a single argument.
    Json args;
    std::optional<uint64_t> ack;
    const char* packet;
};

class SocketIoCodecEvent : public ::testing::TestWithParam<EventCase> {};

// An event packet is what the server reads, and the codec reads it back as it was meant.
TEST_P(SocketIoCodecEvent, PutsTheEventTogetherAndReadsItBack) {
    const EventCase& c = GetParam();
    const std::string packet = socketio::eventPacket("client-sent-chat", c.args, c.ack);
    EXPECT_EQ(packet, c.packet);
    // The packet starts at the Socket.IO type digit; engineMessage puts the 4 in front that decode
    // needs to see a message.
    const Incoming back = socketio::decode(socketio::engineMessage(packet));
    ASSERT_EQ(back.kind, Kind::Event);
    EXPECT_EQ(back.name, "client-sent-chat");
    EXPECT_EQ(back.hasId, c.ack.has_value());
    // Repeats the shape rule for the expected value, because decode always returns an array: "hi"
    // comes back as ["hi"], null as [], and an array unchanged.
    const Json expected = c.args.is_array() ? c.args : c.args.is_null() ? Json::array() : Json::array({c.args});
    EXPECT_EQ(back.data, expected);
}

// Json built from a string literal is a JSON string and is not parsed, so the quotes inside
// one_text appear escaped in the packet. In asking_an_ack, 212 is event type 2 followed directly
// by id 12.
INSTANTIATE_TEST_SUITE_P(
    Events, SocketIoCodecEvent,
    ::testing::Values(EventCase{"one_text", Json(R"({"customer_id":42})"), {}, R"(2["client-sent-chat","{\"customer_id\":42}"])"},
                      EventCase{"no_argument", Json(), {}, R"(2["client-sent-chat"])"},
                      EventCase{
                          "arguments_spread", Json::array({1, "two", nullptr}), {}, R"(2["client-sent-chat",1,"two",null])"},
                      EventCase{"an_object", Json{{"a", 1}}, {}, R"(2["client-sent-chat",{"a":1}])"},
                      EventCase{"asking_an_ack", Json("hi"), 12, R"(212["client-sent-chat","hi"])"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SocketIoCodec, TheOtherPacketsAndTheEngineFrame) {
    EXPECT_EQ(socketio::engineMessage(socketio::connectPacket()), QStringLiteral("40"));
    EXPECT_EQ(socketio::engineMessage(socketio::disconnectPacket()), QStringLiteral("41"));
    // The digits are message 4, ack type 3 and id 3; the empty array stays in the packet even
    // though nothing is returned.
    EXPECT_EQ(socketio::engineMessage(socketio::ackPacket(3)), QStringLiteral("433[]"));
    EXPECT_EQ(socketio::pong(), QStringLiteral("3"));
    // The largest 64-bit unsigned value must survive the round trip, which it would not if the id
    // passed through a signed integer or a double.
    const Incoming ack = socketio::decode(socketio::engineMessage(socketio::ackPacket(18446744073709551615ull)));
    EXPECT_EQ(ack.kind, Kind::Ack);
    EXPECT_EQ(ack.id, 18446744073709551615ull);
    // The byte 0xFF can't occur in UTF-8, and the JSON library's default dump throws on it. The
    // expected bytes EF BF BD are the replacement character U+FFFD.
    EXPECT_EQ(socketio::dumpCompact(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"") << "bad UTF-8 replaced, not thrown";
    EXPECT_TRUE(socketio::isReservedEvent("connect_error"));
    EXPECT_FALSE(socketio::isReservedEvent("server-sent-chat"));
}

struct HandshakeCase {
    const char* what;
    const char* open;
    bool usable;
    // Expected to be 0 when the field is missing or negative; rows with usable set to false never
    // reach this comparison.
    int64_t maxPayload;
};

class SocketIoCodecHandshake : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(SocketIoCodecHandshake, ReadsWhatTheClientNeeds) {
    // Json::parse throws on malformed text, so each row must be valid JSON even when it is an
    // unusable handshake.
    const std::optional<socketio::Handshake> h = socketio::readHandshake(Json::parse(GetParam().open));
    ASSERT_EQ(h.has_value(), GetParam().usable);
    // Rows that rightly give no handshake end here, since reading through an empty optional is
    // undefined.
    if (!h) return;
    // The sid and both times are fixed here rather than held in the table, so a new usable row
    // must carry e1, 25000 and 20000.
    EXPECT_EQ(h->sid, "e1");
    EXPECT_EQ(h->pingIntervalMs, 25000);
    EXPECT_EQ(h->pingTimeoutMs, 20000);
    EXPECT_EQ(h->maxPayload, GetParam().maxPayload);
}

// The sid and the two times are strict: one that is missing, of the wrong type or out of range
// makes the handshake unusable, and "20000" as text is not converted. maxPayload is lenient, so -5
// becomes 0 and the handshake still stands.
INSTANTIATE_TEST_SUITE_P(
    Handshakes, SocketIoCodecHandshake,
    ::testing::Values(
        HandshakeCase{"complete", R"({"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
                      true, 1000000},
        HandshakeCase{"no_max_payload", R"({"sid":"e1","pingInterval":25000,"pingTimeout":20000})", true, 0},
        HandshakeCase{"negative_max_payload", R"({"sid":"e1","pingInterval":25000,"pingTimeout":20000,"maxPayload":-5})", true,
                      0},
        HandshakeCase{"no_sid", R"({"pingInterval":25000,"pingTimeout":20000})", false, 0},
        HandshakeCase{"sid_not_a_text", R"({"sid":1,"pingInterval":25000,"pingTimeout":20000})", false, 0},
        HandshakeCase{"zero_interval", R"({"sid":"e1","pingInterval":0,"pingTimeout":20000})", false, 0},
        HandshakeCase{"interval_too_long", R"({"sid":"e1","pingInterval":1000000000,"pingTimeout":20000})", false, 0},
        HandshakeCase{"timeout_as_text", R"({"sid":"e1","pingInterval":25000,"pingTimeout":"20000"})", false, 0},
        HandshakeCase{"not_an_object", R"(["e1",25000,20000])", false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SocketIoCodec, ReadsTheConnectAndConnectErrorPayloads) {
    EXPECT_EQ(socketio::readConnectSid(Json::parse(R"({"sid":"s1"})")), std::optional<std::string>("s1"));
    EXPECT_EQ(socketio::readConnectSid(Json::parse(R"({"sid":7})")), std::nullopt);
    // A discarded value is what the JSON library returns when parsing fails with exceptions turned
    // off, so the reader must accept it without throwing.
    EXPECT_EQ(socketio::readConnectSid(Json(Json::value_t::discarded)), std::nullopt);
    EXPECT_EQ(socketio::readConnectError(Json::parse(R"({"message":"not authorized","data":{}})")),
              std::optional<QString>(QStringLiteral("not authorized")));
    // The error may be a bare string as well as an object with a message; an object lacking that
    // key, or a number, gives nothing.
    EXPECT_EQ(socketio::readConnectError(Json("bad token")), std::optional<QString>(QStringLiteral("bad token")));
    EXPECT_EQ(socketio::readConnectError(Json::parse(R"({"reason":"x"})")), std::nullopt);
    EXPECT_EQ(socketio::readConnectError(Json(5)), std::nullopt);
}

}  // namespace
}  // namespace md
