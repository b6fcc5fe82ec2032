#include "platform/format.h"

namespace md {

std::optional<QDateTime> readServerTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The server writes local UTC+7 times; read the local part and attach the offset.
    const QString local = QString::fromStdString(text).trimmed();
    static const QString localPatterns[] = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
        QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy/MM/dd HH:mm:ss"),
        QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd"),
    };
    for (const QString& p : localPatterns) {
        QDateTime dt = QDateTime::fromString(local, p);
        if (dt.isValid()) {
            dt.setTimeZone(QTimeZone(7 * 3600));
            return dt;
        }
    }
    return std::nullopt;
}

QString formatServerTime(const std::string& text, const QTimeZone& zone, const QString& pattern) {
    const auto t = readServerTime(text);
    if (!t) return {};
    return t->toTimeZone(zone).toString(pattern);
}

QString formatCoins(int64_t amount) {
    if (amount == 0) return {};
    const bool negative = amount < 0;
    // Unsigned magnitude, so the smallest int64 keeps its digits.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(amount) : uint64_t(amount);
    QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    const int lead = int(digits.size() % 3);
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return negative ? QLatin1Char('-') + out : out;
}

QString formatCoinsOrZero(int64_t amount) {
    return amount == 0 ? QStringLiteral("0") : formatCoins(amount);
}

}  // namespace md
