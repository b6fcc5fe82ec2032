#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace md {
// Keeps the server's key order (the today's-tips map relies on it) and 64-bit integers exact.
using Json = nlohmann::ordered_json;

// Strict JSON reader (RFC 8259) for hot paths (socket packets, big answers): the same values as
// Json::parse gives, several times faster on text-heavy payloads. Nesting deeper than 256 levels
// is refused. Returns false, leaving `out` unspecified, on any error.
bool parseJsonText(std::string_view text, Json& out);

// Any JSON text, in time linear in its size (Json::parse is not: it looks every key of an object up
// among the ones before it). nullopt when the text is not JSON; then `error`, when given, says
// where and why, in Json::parse's words.
std::optional<Json> readJson(std::string_view text, std::string* error = nullptr);

// The text of one member's value in the text of a JSON object, as it stands there (no copy, no
// parse): for an answer's "data" kept as the server sent it. Meant for a text that was read as
// JSON already; none when the text is not an object, the key is absent, written with an escape,
// or there more than once.
std::optional<std::string_view> memberText(std::string_view objectText, std::string_view key);
}  // namespace md
