/*
 * Decodes today's tips in two layers: decodeTodayGroups walks the answer's object and makes one
 * group per key, and the field table names the JSON keys of each tip inside a group.
 */
#include "tips/today_tip.h"

namespace md {

const std::vector<Field<TodayTip>>& RecordFields<TodayTip>::fields() {
    using R = TodayTip;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("football_league_id", &R::FootballLeagueId),
        field("name", &R::Name),
        field("home_team", &R::HomeTeam),
        field("guest_team", &R::GuestTeam),
        field("prize_home", &R::PrizeHome),
        field("handicap", &R::Handicap),
        field("prize_away", &R::PrizeAway),
        field("is_fee", &R::IsFee),
        field("price", &R::Price),
        field("end_time", &R::EndTime),
        field("match_type", &R::MatchType),
        field("customer_matche_id", &R::CustomerMatcheId),
    };
    return f;
}

TodayGroups decodeTodayGroups(const Json& data) {
    // Checked first, because the loop below needs keys, which only an object has.
    if (!data.is_object()) throw DecodeError("today's tips: expected an object, got " + std::string(data.type_name()));
    TodayGroups groups;
    groups.reserve(data.size());
    for (auto it = data.begin(); it != data.end(); ++it) {
        std::vector<TodayTip> tips;
        // A null group keeps its key: {"A": [t1, t2], "B": null} gives A with two tips and B with
        // none.
        if (!it.value().is_null()) tips = decodeList<TodayTip>(it.value());
        groups.emplace_back(it.key(), std::move(tips));
    }
    return groups;
}

}  // namespace md
