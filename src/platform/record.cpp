#include "platform/record.h"

namespace md {
namespace detail {

// Letter case of ASCII only, whatever the process's locale (std::tolower follows it, one library
// call a character: a list of a thousand records compares some 150,000 key pairs).
bool keyEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
    return true;
}

void fail(std::string_view key, std::string_view expected, const Json& v) {
    throw DecodeError("field \"" + std::string(key) + "\": expected " + std::string(expected) + ", got " +
                      std::string(v.type_name()));
}

}  // namespace detail

Json parseJson(std::string_view text) {
    std::string reason;
    std::optional<Json> read = readJson(text, &reason);
    // Not only syntax errors: a number beyond the double range is refused too.
    if (!read) throw DecodeError("unreadable JSON: " + reason);
    return std::move(*read);
}

std::optional<Json> tryParseJson(std::string_view text) {
    Json j;
    if (parseJsonText(text, j)) return j;
    return std::nullopt;
}

Json parseObject(const std::string& text) {
    Json j = parseJson(text);
    if (!j.is_object()) throw DecodeError("expected a JSON object, got " + std::string(j.type_name()));
    return j;
}

}  // namespace md
