/*
 * Maps the JSON of the history answers to records and turns the server's time texts into
 * QDateTime. Plain members go through field, times through timeField, which calls readOffsetTime
 * and rejects what it can't read.
 */
#include "history/lich_su_records.h"

#include <QRegularExpression>

namespace md {

std::optional<QDateTime> readOffsetTime(const std::string& text) {
    QString t = QString::fromStdString(text).trimmed();
    if (t.isEmpty()) return std::nullopt;
    // "2018-05-20 23:30:00" and "2018-05-20T23:30:00+07:00" are both written by servers.
    static const QRegularExpression spaced(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}) (\\d{2}:)"));
    // Puts a T in place of the space, so "2018-05-20 23:30:00" becomes "2018-05-20T23:30:00"; text
    // that already has the T doesn't match and stays as it is.
    t.replace(spaced, QStringLiteral("\\1T\\2"));
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        // A date alone counts as the start of that day in the device's zone.
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid()) dt = d.startOfDay();
    }
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

namespace {
template <class R>
Field<R> timeField(std::string_view key, QDateTime R::*member) {
    // The setter keeps key as a view, so it must point to text that outlives the table, as the
    // string literals below do.
    return Field<R>{key, [key, member](R& r, const Json& v) {
                        // fail must not return: the lines after it read v as a string and
                        // dereference t. A null value that gets here is refused like a number.
                        if (!v.is_string()) detail::fail(key, "a date-time text", v);
                        auto t = readOffsetTime(v.get<std::string>());
                        if (!t) detail::fail(key, "a date-time text", v);
                        r.*member = *t;
                    }};
}
}  // namespace

const std::vector<Field<LichSuXu>>& RecordFields<LichSuXu>::fields() {
    using R = LichSuXu;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("last_coin", &R::LastCoin),
        field("coin", &R::Coin),
        timeField("created_at", &R::CreatedAt),
        timeField("updated_at", &R::UpdatedAt),
        field("description", &R::Description),
    };
    return f;
}

const std::vector<Field<LichsuIAPItem>>& RecordFields<LichsuIAPItem>::fields() {
    using R = LichsuIAPItem;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("price", &R::Price),
        field("currency", &R::Currency),
        field("description", &R::Description),
        timeField("created_at", &R::CreatedAt),
        timeField("updated_at", &R::UpdatedAt),
    };
    return f;
}

const std::vector<Field<Pagination>>& RecordFields<Pagination>::fields() {
    using R = Pagination;
    // The members are optional, so a link that isn't set stays nullopt and followLink ignores it.
    static const std::vector<Field<R>> f{
        field("first", &R::First),
        field("last", &R::Last),
        field("prev", &R::Prev),
        field("next", &R::Next),
    };
    return f;
}

}  // namespace md
