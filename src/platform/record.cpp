#include "platform/record.h"

#include <cctype>

namespace md {
namespace detail {

bool keyEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void fail(std::string_view key, std::string_view expected, const Json& v) {
    throw DecodeError("field \"" + std::string(key) + "\": expected " + std::string(expected) + ", got " +
                      std::string(v.type_name()));
}

}  // namespace detail

Json parseJson(std::string_view text) {
    Json j;
    if (parseJsonText(text, j)) return j;
    // The strict reader says only "no"; the full parser says where and why.
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only parse_error: a number beyond the double range is an out_of_range error.
        throw DecodeError(std::string("unreadable JSON: ") + e.what());
    }
    // Read by the full parser only (deeper than the strict reader's nesting limit): refused all the same.
    throw DecodeError("unreadable JSON: nested too deeply");
}

std::optional<Json> tryParseJson(std::string_view text) {
    Json j;
    if (parseJsonText(text, j)) return j;
    return std::nullopt;
}

Json parseObject(const std::string& text) {
    const Json j = parseJson(text);
    if (!j.is_object()) throw DecodeError("expected a JSON object, got " + std::string(j.type_name()));
    return j;
}

}  // namespace md
