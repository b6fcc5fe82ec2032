#pragma once
#include "platform/record.h"

#include <cstdint>
#include <string>

namespace md {

// One question of the FAQ list.
struct FAQ {
    int32_t Id = 0;
    std::string Question;
    std::string Answer;
};

template <>
struct RecordFields<FAQ> {
    static const std::vector<Field<FAQ>>& fields();
};

}  // namespace md
