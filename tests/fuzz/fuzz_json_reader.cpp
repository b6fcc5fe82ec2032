// The fast JSON reader against the full parser: the same documents accepted, the same values (types,
// key order, numbers) produced. The allowed differences: the fast reader refuses nesting deeper than
// 256 levels, and a text with a NUL byte (which the full parser takes as the end of the text).
#include "fuzz_check.h"
#include "platform/json.h"

#include <cmath>
#include <cstring>

namespace {

using md::Json;

// Same type and same value, all the way down; doubles compared bit for bit (so -0.0 differs from 0.0).
bool same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !same(ia.value(), ib.value())) return false;
        return true;
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    case Json::value_t::number_float: {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: return a == b;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::text(data, size);
    Json fast;
    const bool fastOk = md::parseJsonText(text, fast);
    const Json full = Json::parse(text.begin(), text.end(), nullptr, false);
    const bool fullOk = !full.is_discarded();
    const std::string input(text);
    if (fastOk) {
        FUZZ_CHECK(fullOk, "the fast reader accepts what the full parser refuses: " + input);
        FUZZ_CHECK(same(fast, full), "different values for " + input +
                                         "\n  fast: " + fast.dump(-1, ' ', false, Json::error_handler_t::replace) +
                                         "\n  full: " + full.dump(-1, ' ', false, Json::error_handler_t::replace));
    } else if (fullOk) {
        FUZZ_CHECK(fuzz::refusedOnPurpose(text, full), "the fast reader refuses what the full parser accepts: " + input);
    }
    // A second document read on the same thread reuses the shared stacks: it must not see the first.
    Json again;
    if (fastOk) {
        FUZZ_CHECK(md::parseJsonText(text, again) && same(again, fast), "a second read differs: " + input);
    }
    return 0;
}
