#pragma once
// The records of the history answers: coin movements, app-store payments and the page links.
#include "platform/record.h"

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

namespace md {

// A history time as the server wrote it: with its offset, or without one in the device's own.
// nullopt when the text is not a date-time.
std::optional<QDateTime> readOffsetTime(const std::string& text);

// One coin movement; a Coin above zero is a credit.
struct LichSuXu {
    int32_t Id = 0;
    int32_t LastCoin = 0;
    int32_t Coin = 0;
    QDateTime CreatedAt;
    QDateTime UpdatedAt;
    std::string Description;
};

// One app-store payment.
struct LichsuIAPItem {
    int32_t Id = 0;
    std::string Price;
    std::string Currency;
    std::string Description;
    QDateTime CreatedAt;
    QDateTime UpdatedAt;
};

// The `links` object of a history answer: full addresses, any of them may be missing.
struct Pagination {
    std::optional<std::string> First;
    std::optional<std::string> Last;
    std::optional<std::string> Prev;
    std::optional<std::string> Next;
};

template <>
struct RecordFields<LichSuXu> {
    static const std::vector<Field<LichSuXu>>& fields();
};
template <>
struct RecordFields<LichsuIAPItem> {
    static const std::vector<Field<LichsuIAPItem>>& fields();
};
template <>
struct RecordFields<Pagination> {
    static const std::vector<Field<Pagination>>& fields();
};

}  // namespace md
