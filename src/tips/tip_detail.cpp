/*
 * Ties JSON keys to TipDetail's members, for the unlock flow, which decodes its answer into this
 * type and keeps those members on the device.
 */
#include "tips/tip_detail.h"

namespace md {

const std::vector<Field<TipDetail>>& RecordFields<TipDetail>::fields() {
    using R = TipDetail;
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("home_team", &R::HomeTeam),
        field("guest_team", &R::GuestTeam),
        field("price", &R::Price),
        field("end_time", &R::EndTime),
        field("match_type", &R::MatchType),
        field("is_fee", &R::IsFee),
        field("content", &R::Content),
        field("team_prediction", &R::TeamPrediction),
        field("correct_score", &R::CorrectScore),
        field("name", &R::Name),
        field("customer_matche_id", &R::CustomerMatcheId),
    };
    return f;
}

}  // namespace md
