#include "tips/data_super_tip.h"

#include "platform/format.h"

namespace md {

std::optional<QDateTime> readDateTimeText(const std::string& text) {
    const QString s = QString::fromStdString(text).trimmed();
    if (s.isEmpty()) return std::nullopt;
    // ISO texts with an offset or "Z" keep theirs; a space between date and time is accepted too.
    QString iso = s;
    if (iso.size() > 10 && iso[10] == QLatin1Char(' ')) iso[10] = QLatin1Char('T');
    const bool hasOffset =
        iso.endsWith(QLatin1Char('Z')) ||
        (iso.size() > 19 && (iso.right(6).startsWith(QLatin1Char('+')) || iso.right(6).startsWith(QLatin1Char('-'))));
    if (hasOffset) {
        const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
        if (dt.isValid()) return dt;
    }
    return readServerTime(text);
}

const std::vector<Field<DataSuperTip>>& RecordFields<DataSuperTip>::fields() {
    using R = DataSuperTip;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("home_team", &R::HomeTeam),
        field("guest_team", &R::GuestTeam),
        field("price", &R::Price),
        Field<R>{"end_time",
                 [](R& r, const Json& v) {
                     // Carried only: a time that cannot be read is left out rather than failing the list.
                     if (v.is_string()) r.EndTime = readDateTimeText(v.get<std::string>());
                 }},
        field("match_type", &R::MatchType),
        field("is_fee", &R::IsFee),
        field("name", &R::Name),
        field("customer_matche_id", &R::CustomerMatcheId),
        field("icon", &R::Icon),
        field("title", &R::Title),
        field("is_pin", &R::Is_pin),
    };
    return f;
}

}  // namespace md
