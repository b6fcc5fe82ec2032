#pragma once
// One entry of the live feed, as the socket server sends it. Its JSON keys are the field names.
#include "platform/record.h"

#include <cstdint>
#include <string>

namespace md {

struct ItemLive {
    int32_t id = 0;
    std::string home_team;
    std::string guest_team;
    std::string start_time;
    std::string action_time;  // when the match the entry is about takes place
    std::string end_time;
    int32_t score = 0;    // 1 win, 2 lost, 3 draw, anything else: not settled
    int32_t status = 0;   // 1: shown; anything else: kept but hidden
    std::string content;  // the prediction text (odds)
    std::string team_prediction;
    std::string name;  // league or tournament
};

template <>
struct RecordFields<ItemLive> {
    static const std::vector<Field<ItemLive>>& fields();
};

}  // namespace md
