// The "#,###" coin format against the plain decimal writing of the same amount.
#include "fuzz_check.h"
#include "platform/format.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t amount = 0;
    std::memcpy(&amount, data, std::min(size, sizeof amount));
    const std::string out = md::formatCoins(amount).toStdString();
    const std::string zero = md::formatCoinsOrZero(amount).toStdString();
    if (amount == 0) {
        FUZZ_CHECK(out.empty() && zero == "0", "zero written as '" + out + "' / '" + zero + "'");
        return 0;
    }
    FUZZ_CHECK(zero == out, "formatCoinsOrZero differs for " + std::to_string(amount));
    std::string plain;
    for (char c : out)
        if (c != ',') plain += c;
    FUZZ_CHECK(plain == std::to_string(amount), "digits changed: " + std::to_string(amount) + " -> " + out);
    // Groups: the first of one to three digits, every later one of exactly three.
    const size_t start = amount < 0 ? 1 : 0;
    size_t group = 0;
    bool first = true;
    for (size_t i = start; i <= out.size(); ++i) {
        if (i == out.size() || out[i] == ',') {
            FUZZ_CHECK(first ? (group >= 1 && group <= 3) : group == 3, "bad grouping: " + out);
            first = false;
            group = 0;
        } else {
            ++group;
        }
    }
    return 0;
}
