#pragma once
#include "platform/record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace md {

// The content of an unlocked tip.
struct TipDetail {
    // 64-bit like the list rows' ids: a tip the home list can show must open.
    int64_t Id = 0;
    std::string HomeTeam;
    std::string GuestTeam;
    int32_t Price = 0;
    std::string EndTime;
    int32_t MatchType = 0;
    int32_t IsFee = 0;
    std::string Content;
    std::string TeamPrediction;
    std::string CorrectScore;
    std::string Name;
    std::optional<int32_t> CustomerMatcheId;
};

template <>
struct RecordFields<TipDetail> {
    static const std::vector<Field<TipDetail>>& fields();
};

}  // namespace md
