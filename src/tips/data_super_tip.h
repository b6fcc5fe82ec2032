#pragma once
#include "platform/record.h"

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

namespace md {

// One super tip.
struct DataSuperTip {
    int32_t Id = 0;
    std::string HomeTeam;
    std::string GuestTeam;
    int32_t Price = 0;
    // Absent when the server sent none or a text that is not a date-time.
    std::optional<QDateTime> EndTime;
    int32_t MatchType = 0;
    int32_t IsFee = 0;
    std::string Name;
    std::optional<int32_t> CustomerMatcheId;
    std::string Icon;  // relative to the REST base address
    std::string Title;
    int32_t Is_pin = 0;  // 1: pinned style
};

template <>
struct RecordFields<DataSuperTip> {
    static const std::vector<Field<DataSuperTip>>& fields();
};

// A date-time text: with its own offset when it carries one ("...+07:00", "...Z"), else in the
// server's time zone (UTC+7).
std::optional<QDateTime> readDateTimeText(const std::string& text);

}  // namespace md
