/*
 * Builds and parses tip links around one shared prefix, so parseTipLink reads back what tipLink
 * writes for a positive id.
 */
#include "tips/tip_link.h"

#include <limits>

namespace md {

namespace {
const QString kTipPrefix = kLinkScheme + QStringLiteral("://tip/");
}  // namespace

QString tipLink(int64_t id) { return kTipPrefix + QString::number(id); }

std::optional<int64_t> parseTipLink(const QString& link) {
    if (!link.startsWith(kTipPrefix, Qt::CaseInsensitive)) return std::nullopt;
    const QStringView digits = QStringView(link).mid(kTipPrefix.size());
    if (digits.isEmpty()) return std::nullopt;
    int64_t id = 0;
    for (const QChar c : digits) {
        // ASCII digits only: QChar::isDigit would let other scripts' digits through.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        const int d = c.unicode() - '0';
        // Checked before multiplying, as signed overflow is undefined: for a last digit of 8 the
        // limit is 922337203685477579, so an id already at 922337203685477580 is refused.
        if (id > (std::numeric_limits<int64_t>::max() - d) / 10) return std::nullopt;
        id = id * 10 + d;
    }
    if (id <= 0) return std::nullopt;
    return id;
}

}  // namespace md
