// The chat's short like counts against exact integer rounding: up to 999,999 written out, then
// thousands (K), millions (M) and billions (B), halves rounded up.
#include "fuzz_check.h"
#include "platform/format.h"
#include "realtime/chat_item.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t money = 0;
    std::memcpy(&money, data, std::min(size, sizeof money));
    const QString out = md::ChatItem::Format_TienChu(money);
    QString expected;
    if (money <= 0) {
        expected = QStringLiteral("0");
    } else if (money < 1'000'000) {
        expected = md::formatCoins(money);
    } else {
        const uint64_t m = uint64_t(money);
        const uint64_t unit = money < 1'000'000'000 ? 1'000 : money < 1'000'000'000'000 ? 1'000'000 : 1'000'000'000;
        const char suffix = unit == 1'000 ? 'K' : unit == 1'000'000 ? 'M' : 'B';
        expected = md::formatCoins(int64_t((m + unit / 2) / unit)) + QLatin1Char(suffix);
    }
    FUZZ_CHECK(out == expected,
               std::to_string(money) + " shown as " + out.toStdString() + ", expected " + expected.toStdString());
    return 0;
}
