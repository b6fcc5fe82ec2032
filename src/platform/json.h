#pragma once
#include <nlohmann/json.hpp>

namespace md {
// Keeps the server's key order (the today's-tips map relies on it) and 64-bit integers exact.
using Json = nlohmann::ordered_json;
}
