/*
 * Pairs each JSON key of a live feed entry with the ItemLive member that holds it, in one table
 * built on the first call and returned by reference from then on.
 */
#include "realtime/item_live.h"

namespace md {

const std::vector<Field<ItemLive>>& RecordFields<ItemLive>::fields() {
    using R = ItemLive;
    static const std::vector<Field<R>> f{
        field("id", &R::id),
        field("home_team", &R::home_team),
        field("guest_team", &R::guest_team),
        field("start_time", &R::start_time),
        field("action_time", &R::action_time),
        field("end_time", &R::end_time),
        field("score", &R::score),
        field("status", &R::status),
        field("content", &R::content),
        field("team_prediction", &R::team_prediction),
        field("name", &R::name),
    };
    return f;
}

}  // namespace md
