#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace md {
// Keeps the server's key order (the today's-tips map relies on it) and 64-bit integers exact.
using Json = nlohmann::ordered_json;

// Strict JSON reader (RFC 8259) for hot paths (socket packets, big answers): the same values as
// Json::parse gives, several times faster on text-heavy payloads. Nesting deeper than 256 levels
// is refused. Returns false, leaving `out` unspecified, on any error.
bool parseJsonText(std::string_view text, Json& out);
}
