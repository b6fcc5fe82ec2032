/*
 * Ties the JSON keys of a home-list tip to TipHome's members in one table, built on the first call
 * and handed out by reference afterwards.
 */
#include "tips/tip_home.h"

namespace md {

const std::vector<Field<TipHome>>& RecordFields<TipHome>::fields() {
    using R = TipHome;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("home_team", &R::HomeTeam),
        field("guest_team", &R::GuestTeam),
        field("price", &R::Price),
        field("end_time", &R::EndTime),
        field("currency", &R::Currency),
        field("match_type", &R::MatchType),
        field("name", &R::Name),
        field("customer_matche_id", &R::CustomerMatcheId),
        field("is_fee", &R::IsFee),
    };
    return f;
}

}  // namespace md
