/*
 * Holds one home-list tip as plain values that start at zero or empty.
 */
#pragma once
#include "platform/record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace md {

// One tip of the home list.
struct TipHome {
    int64_t Id = 0;
    std::string HomeTeam;
    std::string GuestTeam;
    int64_t Price = 0;
    std::string EndTime;
    int64_t Currency = 0;
    int64_t MatchType = 0;
    std::string Name;
    // chooseLook counts a tip as bought only when this holds a value above 0.
    std::optional<int32_t> CustomerMatcheId;
    int32_t IsFee = 0;
};

template <>
struct RecordFields<TipHome> {
    static const std::vector<Field<TipHome>>& fields();
};

}  // namespace md
