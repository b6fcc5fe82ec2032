#pragma once
#include "platform/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace md {

// One tip of today's list.
struct TodayTip {
    int64_t Id = 0;
    int64_t FootballLeagueId = 0;
    std::string Name;
    std::string HomeTeam;
    std::string GuestTeam;
    std::string PrizeHome;
    std::string Handicap;
    std::string PrizeAway;
    int64_t IsFee = 0;
    int64_t Price = 0;
    std::string EndTime;
    int64_t MatchType = 0;
    std::optional<int32_t> CustomerMatcheId;
};

template <>
struct RecordFields<TodayTip> {
    static const std::vector<Field<TodayTip>>& fields();
};

// Today's answer: group key to its tips, in the order the server's object lists its keys.
using TodayGroups = std::vector<std::pair<std::string, std::vector<TodayTip>>>;

// Reads today's "data" object; anything but an object is a DecodeError. A group whose value is JSON
// null reads as an empty group.
TodayGroups decodeTodayGroups(const Json& data);

}  // namespace md
