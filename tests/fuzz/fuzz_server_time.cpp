// Server time texts: whatever readServerTime accepts is a valid UTC+7 time that survives being
// written out and read again; formatServerTime is empty exactly when the text is not a time. The
// other time readers (super tips, history, chat) must not crash and give only valid times.
#include "fuzz_check.h"
#include "history/lich_su_records.h"
#include "platform/format.h"
#include "realtime/chat_item.h"
#include "tips/data_super_tip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::text(data, size));
    static const QTimeZone plus7(7 * 3600);
    const std::optional<QDateTime> t = md::readServerTime(text);
    const QString shown = md::formatServerTime(text, QTimeZone::utc());
    FUZZ_CHECK(t.has_value() == !shown.isEmpty(), "formatServerTime and readServerTime disagree on: " + text);
    if (t) {
        FUZZ_CHECK(t->isValid() && t->offsetFromUtc() == 7 * 3600, "an invalid or non-UTC+7 time from: " + text);
        const QString full = md::formatServerTime(text, plus7, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        const std::optional<QDateTime> back = md::readServerTime(full.toStdString());
        FUZZ_CHECK(back && *back == *t, "the time written as " + full.toStdString() + " reads differently; from: " + text);
        // The date part as written: the year, month and day digits of the text.
        const QString trimmed = QString::fromStdString(text).trimmed();
        FUZZ_CHECK(full.left(4) == trimmed.left(4) && full.mid(5, 2) == trimmed.mid(5, 2) && full.mid(8, 2) == trimmed.mid(8, 2),
                   "the date moved: " + text + " -> " + full.toStdString());
    }
    if (const auto s = md::readDateTimeText(text)) FUZZ_CHECK(s->isValid(), "super tip time invalid: " + text);
    if (const auto h = md::readOffsetTime(text)) FUZZ_CHECK(h->isValid(), "history time invalid: " + text);
    if (const auto c = md::ChatItem::readTime(text)) FUZZ_CHECK(c->isValid(), "chat time invalid: " + text);
    return 0;
}
