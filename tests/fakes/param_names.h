#pragma once
// Readable names for the cases of value-parameterised tests, made of the case's own words, so that a
// ctest name says which case failed and stays the same from build to build.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace md::test {

// Letters and digits of `words`, every other run of characters one underscore; a minus sign before
// a number reads "minus". Nothing left reads "empty".
inline std::string paramName(std::string_view words) {
    std::string out;
    bool gap = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(words[i]);
        const bool numberFollows = i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1]));
        const bool afterWord = i > 0 && std::isalnum(static_cast<unsigned char>(words[i - 1]));
        if (c == '-' && numberFollows && !afterWord) {
            if (!out.empty()) out += '_';
            out += "minus";
            gap = false;
        } else if (c < 0x80 && std::isalnum(c)) {
            if (gap && !out.empty()) out += '_';
            out += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "empty" : out;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: `words(param)` gives the words of a case.
template <class Words>
auto namedBy(Words words) {
    return [words](const auto& info) { return paramName(words(info.param)); };
}

// For cases whose own words are few or alike (JSON texts): the case's place in the table, then its words.
template <class Words>
auto numberedBy(Words words) {
    return [words](const auto& info) { return std::to_string(info.index) + "_" + paramName(words(info.param)); };
}

}  // namespace md::test
