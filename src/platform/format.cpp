#include "platform/format.h"

#include <QTextBoundaryFinder>

namespace md {

namespace {

// Reads `n` digits at `at`; -1 when any is not a digit.
int digits(const QString& s, int at, int n) {
    if (at + n > s.size()) return -1;
    int v = 0;
    for (int i = at; i < at + n; ++i) {
        const QChar c = s[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

}  // namespace

QString formatDateTime(const QDateTime& t, QStringView pattern) {
    if (!t.isValid()) return t.toString(pattern);
    const QDate date = t.date();
    const QTime time = t.time();
    const int year = date.year();
    if (year < 1 || year > 9999) return t.toString(pattern);
    QString out;
    out.reserve(pattern.size() + 4);
    auto put = [&out](int value, int width) {
        char buf[5];
        int n = 0;
        do {
            buf[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n < width) buf[n++] = '0';
        while (n > 0) out += QLatin1Char(buf[--n]);
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) && u != '\'') {
            out += c;
            ++i;
            continue;
        }
        int value = -1;
        if (u == 'd' && run <= 2) value = date.day();
        else if (u == 'M' && run <= 2) value = date.month();
        else if (u == 'H' && run <= 2) value = time.hour();
        else if (u == 'm' && run <= 2) value = time.minute();
        else if (u == 's' && run <= 2) value = time.second();
        if (value >= 0) {
            put(value, int(run));
        } else if (u == 'y' && run == 4) {
            put(year, 4);
        } else if (u == 'y' && run == 2) {
            put(year % 100, 2);
        } else {
            return t.toString(pattern);  // names, 12-hour clocks, fractions, quotes, time zones
        }
        i += run;
    }
    return out;
}

std::optional<QDateTime> readServerTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The server writes local UTC+7 times: "yyyy-MM-dd HH:mm:ss", also "yyyy-MM-dd HH:mm",
    // "yyyy-MM-ddTHH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz" and "yyyy-MM-dd".
    // Read by hand and placed straight into UTC+7: going through the device's local time would ask
    // the system for its zone on every row.
    const QString s = QString::fromStdString(text).trimmed();
    if (s.size() < 10) return std::nullopt;
    const QChar dateSep = s[4];
    if ((dateSep != QLatin1Char('-') && dateSep != QLatin1Char('/')) || s[7] != dateSep) return std::nullopt;
    const int year = digits(s, 0, 4), month = digits(s, 5, 2), day = digits(s, 8, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    QTime time(0, 0);
    if (s.size() == 10) {
        if (dateSep != QLatin1Char('-')) return std::nullopt;
    } else {
        const QChar timeSep = s[10];
        const bool space = timeSep == QLatin1Char(' ');
        if (!space && !(timeSep == QLatin1Char('T') && dateSep == QLatin1Char('-'))) return std::nullopt;
        const int rest = int(s.size()) - 11;  // characters after the separator
        if (rest < 5 || s[13] != QLatin1Char(':')) return std::nullopt;
        const int h = digits(s, 11, 2), m = digits(s, 14, 2);
        int sec = 0, ms = 0;
        if (rest == 5) {
            // "HH:mm" only after a space and a dash-separated date.
            if (!space || dateSep != QLatin1Char('-')) return std::nullopt;
        } else {
            if (rest < 8 || s[16] != QLatin1Char(':')) return std::nullopt;
            sec = digits(s, 17, 2);
            if (rest > 8) {
                // ".zzz" only after a space and a dash-separated date.
                const int fraction = rest - 9;
                if (!space || dateSep != QLatin1Char('-') || s[19] != QLatin1Char('.') || fraction < 1 || fraction > 3)
                    return std::nullopt;
                ms = digits(s, 20, fraction);
                if (ms < 0) return std::nullopt;
                for (int i = fraction; i < 3; ++i) ms *= 10;
            }
        }
        if (h < 0 || m < 0 || sec < 0) return std::nullopt;
        time = QTime(h, m, sec, ms);
        if (!time.isValid()) return std::nullopt;
    }
    // One zone object for every server time: making a QTimeZone costs more than reading the text.
    static const QTimeZone serverZone(7 * 3600);
    return QDateTime(date, time, serverZone);
}

QString formatServerTime(const std::string& text, const QTimeZone& zone, const QString& pattern) {
    const auto t = readServerTime(text);
    if (!t) return {};
    return formatDateTime(t->toTimeZone(zone), pattern);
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

QString formatCoinsOrZero(int64_t amount) { return amount == 0 ? QStringLiteral("0") : formatCoins(amount); }

QString initialOf(const QString& name) {
    if (name.isEmpty()) return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = graphemes.toNextBoundary();
    return name.left(end > 0 ? end : name.size()).toUpper();
}

}  // namespace md
