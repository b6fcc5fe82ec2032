#pragma once
// One generic decoder for every record: a record lists its fields once, as (JSON key, member) pairs.
// Keys match without regard to letter case, unknown keys are ignored, JSON null keeps the default,
// 64-bit values stay exact.
#include "platform/json.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace md {

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class R>
struct Field {
    std::string_view key;
    std::function<void(R&, const Json&)> assign;
};

// Specialise with `static const std::vector<Field<R>>& fields()`.
template <class R>
struct RecordFields;

template <class R>
concept Record = requires {
    RecordFields<R>::fields();
};

namespace detail {

bool keyEquals(std::string_view a, std::string_view b);
[[noreturn]] void fail(std::string_view key, std::string_view expected, const Json& v);

template <class T>
T readInteger(std::string_view key, const Json& v) {
    using Lim = std::numeric_limits<T>;
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > uint64_t(Lim::max())) fail(key, "an integer in range", v);
            return T(u);
        }
        const auto i = v.get<int64_t>();
        if (i < int64_t(Lim::min()) || i > int64_t(Lim::max())) fail(key, "an integer in range", v);
        return T(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Range first: converting a double outside the 64-bit range to an integer is undefined.
        if (!(d >= -0x1p63 && d < 0x1p63) || d != std::trunc(d) || d < double(Lim::min()) || d > double(Lim::max()))
            fail(key, "an integer", v);
        return T(int64_t(d));
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        try {
            size_t used = 0;
            const long long n = std::stoll(s, &used);
            if (used == s.size() && n >= int64_t(Lim::min()) && n <= int64_t(Lim::max())) return T(n);
        } catch (const std::exception&) {
        }
        fail(key, "an integer", v);
    }
    if (v.is_boolean()) return T(v.get<bool>() ? 1 : 0);
    fail(key, "an integer", v);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace detail

template <class T>
void assignValue(std::string_view key, T& out, const Json& v);

template <Record R>
R decodeRecord(const Json& j) {
    if (!j.is_object()) throw DecodeError("expected an object, got " + std::string(j.type_name()));
    R r{};
    const auto& fields = RecordFields<R>::fields();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_null()) continue;
        for (const auto& f : fields) {
            if (detail::keyEquals(f.key, it.key())) {
                f.assign(r, it.value());
                break;
            }
        }
    }
    return r;
}

// The members of an object that the record reads (its keys, in any letter case), in their order;
// the rest is left out, so what is kept of a server's object is bounded by the record's fields.
// Anything but an object comes back as it is.
template <Record R>
Json recordMembers(const Json& j) {
    if (!j.is_object()) return j;
    Json out = Json::object();
    const auto& fields = RecordFields<R>::fields();
    for (auto it = j.begin(); it != j.end(); ++it) {
        for (const auto& f : fields) {
            if (detail::keyEquals(f.key, it.key())) {
                out[it.key()] = it.value();
                break;
            }
        }
    }
    return out;
}

template <class T>
std::vector<T> decodeList(const Json& j) {
    if (!j.is_array()) throw DecodeError("expected an array, got " + std::string(j.type_name()));
    std::vector<T> out;
    out.reserve(j.size());
    for (const auto& e : j) {
        T item{};
        assignValue("[]", item, e);
        out.push_back(std::move(item));
    }
    return out;
}

template <class T>
void assignValue(std::string_view key, T& out, const Json& v) {
    if (v.is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) out = v.get<std::string>();
        else if (v.is_number() || v.is_boolean()) out = v.dump();
        else detail::fail(key, "a text", v);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) out = v.get<bool>();
        else out = detail::readInteger<int64_t>(key, v) != 0;
    } else if constexpr (std::is_integral_v<T>) {
        out = detail::readInteger<T>(key, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) detail::fail(key, "a number", v);
        out = v.get<T>();
    } else if constexpr (detail::IsOptional<T>::value) {
        typename T::value_type inner{};
        assignValue(key, inner, v);
        out = std::move(inner);
    } else if constexpr (detail::IsVector<T>::value) {
        out = decodeList<typename T::value_type>(v);
    } else if constexpr (Record<T>) {
        out = decodeRecord<T>(v);
    } else {
        static_assert(sizeof(T) == 0, "no decoder for this field type");
    }
}

template <class R, class T>
Field<R> field(std::string_view key, T R::*member) {
    return Field<R>{key, [key, member](R& r, const Json& v) { assignValue(key, r.*member, v); }};
}

// How the app reads every JSON text a server sends (answers, socket event texts): the strict reader
// (parseJsonText); when it refuses a text, nlohmann's parser says where and why, without building
// anything (readJson), so both paths take time linear in the text. Throws DecodeError.
Json parseJson(std::string_view text);
// The same reading, for a caller that tries more than one reading of a text: nullopt when it is not JSON.
std::optional<Json> tryParseJson(std::string_view text);

// Parses a body that must be one JSON object.
Json parseObject(const std::string& text);

}  // namespace md
