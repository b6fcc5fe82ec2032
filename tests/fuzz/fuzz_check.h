#pragma once
// What every fuzz target shares: a check that stops the run with a message when a property fails.
#include "platform/json.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(cond, what)                                                                                                  \
    do {                                                                                                                        \
        if (!(cond)) {                                                                                                          \
            std::fprintf(stderr, "property failed at %s:%d: %s\n  %s\n", __FILE__, __LINE__, #cond, std::string(what).c_str()); \
            std::abort();                                                                                                       \
        }                                                                                                                       \
    } while (0)

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

inline std::string show(const QString& s) { return s.toStdString(); }

inline size_t depthOf(const md::Json& j) {
    size_t deepest = 0;
    if (j.is_array() || j.is_object())
        for (const auto& e : j) deepest = std::max(deepest, depthOf(e));
    return (j.is_array() || j.is_object()) ? deepest + 1 : 0;
}

// What the full parser reads and the app's reader refuses on purpose: nesting deeper than 256 levels,
// and a text with a NUL byte (which the full parser takes as the end of the text).
inline bool refusedOnPurpose(std::string_view text, const md::Json& full) {
    return depthOf(full) > 256 || text.find('\0') != std::string_view::npos;
}

}  // namespace fuzz
