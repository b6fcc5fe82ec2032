/*
 * Describes chat records for JSON: a table pairing keys with ItemChat members, two builders for
 * outgoing texts, and a reader for message ids. Both builders end in compact, so they share one
 * output form. The id reader returns an empty optional for what it cannot represent exactly, never
 * a clamped or rounded number.
 */
#include "realtime/item_chat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace md {

const std::vector<Field<ItemChat>>& RecordFields<ItemChat>::fields() {
    using R = ItemChat;
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<Field<R>> f{
        field("id", &R::id),
        field("customer_id", &R::customer_id),
        field("user_id", &R::user_id),
        field("content", &R::content),
        field("like_count", &R::like_count),
        field("created_at", &R::created_at),
        field("name", &R::name),
        field("username", &R::username),
        field("first_name", &R::first_name),
        field("last_name", &R::last_name),
        field("customer_chat_like_id", &R::customer_chat_like_id),
        field("customer_color", &R::customer_color),
        field("customer_like_id", &R::customer_like_id),
        field("display_name", &R::display_name),
    };
    return f;
}

namespace {
// Compact, and a text that is not valid UTF-8 is repaired rather than stopping the send.
std::string compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

std::string EventChat::toJson() const {
    Json j = Json::object();
    j["customer_id"] = customer_id;
    j["chat_content"] = chat_content;
    return compact(j);
}

std::string likeRequestJson(int32_t customerId, int32_t messageId, int isLike) {
    Json j = Json::object();
    j["customer_id"] = std::to_string(customerId);
    j["id"] = std::to_string(messageId);
    j["is_like"] = std::to_string(isLike);
    return compact(j);
}

std::optional<int32_t> readMessageId(const Json& v) {
    using Lim = std::numeric_limits<int32_t>;
    // Unsigned comes first because is_number_integer is true for it as well, and a value above the
    // int64_t range would wrap there: 18446744073709551615 would read as -1.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > uint64_t(Lim::max())) return std::nullopt;
        return int32_t(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i < Lim::min() || i > Lim::max()) return std::nullopt;
        return int32_t(i);
    }
    // 7.0 gives 7 and 7.5 is refused; the negated range test turns NaN away too.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Range first: converting a double outside the 64-bit range to an integer is undefined.
        if (!(d >= Lim::min() && d <= Lim::max()) || d != std::trunc(d)) return std::nullopt;
        return int32_t(d);
    }
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    size_t at = (!s.empty() && s[0] == '-') ? 1 : 0;
    // Refuses an empty text and a lone "-". Ten digits are enough for 2147483647 and cannot
    // overflow n; leading zeros count towards the ten.
    if (at == s.size() || s.size() - at > 10) return std::nullopt;
    int64_t n = 0;
    for (size_t i = at; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    if (at) n = -n;
    // Checked after the sign is applied, so "-2147483648" passes while "2147483648" does not.
    if (n < Lim::min() || n > Lim::max()) return std::nullopt;
    return int32_t(n);
}

}  // namespace md
