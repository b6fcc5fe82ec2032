// A strict JSON reader for hot paths: the same values as Json::parse, several times faster.
#include "platform/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace md {

namespace {

class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()), items_(itemStack()), members_(memberStack()) {}

    bool document(Json& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    static constexpr int kMaxDepth = 256;

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    bool value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"': {
            out = Json::string_t();
            return string(out.get_ref<Json::string_t&>());
        }
        case 't': out = true; return literal("true");
        case 'f': out = false; return literal("false");
        case 'n': out = nullptr; return literal("null");
        default: return number(out);
        }
    }

    // Elements and members are gathered on stacks shared by every nesting level, so that each
    // container is allocated once at its final size.
    bool array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // [
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = Json::array();
            return true;
        }
        const size_t base = items_.size();
        const auto done = [&](bool ok) {
            if (ok) {
                Json::array_t result;
                result.reserve(items_.size() - base);
                for (size_t i = base; i < items_.size(); ++i) result.push_back(std::move(items_[i]));
                out = std::move(result);
            }
            items_.resize(base);
            return ok;
        };
        while (true) {
            skipSpace();
            Json item;  // a nested container uses the stack above base meanwhile
            if (!value(item, depth)) return done(false);
            items_.push_back(std::move(item));
            skipSpace();
            if (p_ == end_) return done(false);
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == ']') {
                ++p_;
                return done(true);
            }
            return done(false);
        }
    }

    bool object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // {
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = Json::object();
            return true;
        }
        const size_t base = members_.size();
        const auto done = [&](bool ok) {
            if (ok) out = gather(base);
            members_.resize(base);
            return ok;
        };
        while (true) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return done(false);
            std::string key;
            if (!string(key)) return done(false);
            skipSpace();
            if (p_ == end_ || *p_ != ':') return done(false);
            ++p_;
            skipSpace();
            Json item;
            if (!value(item, depth)) return done(false);
            members_.emplace_back(std::move(key), std::move(item));
            skipSpace();
            if (p_ == end_) return done(false);
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == '}') {
                ++p_;
                return done(true);
            }
            return done(false);
        }
    }

    // The members above `base` as one object. A repeated key keeps its first place and takes the
    // last value, as Json::parse does. Small objects look keys up in place; bigger ones through an
    // index, so that an object of many keys costs linear time, not a scan of every earlier key.
    Json::object_t gather(size_t base) {
        static constexpr size_t kScanned = 16;
        Json::object_t result;
        // ordered_map is a vector of members; its own operator[] looks a key up.
        std::vector<Json::object_t::value_type>& items = result;
        const size_t count = members_.size() - base;
        items.reserve(count);
        std::unordered_map<std::string_view, size_t> index;
        if (count > kScanned) index.reserve(count);
        for (size_t i = base; i < members_.size(); ++i) {
            std::string& key = members_[i].first;
            Json& value = members_[i].second;
            size_t at = items.size();
            if (count > kScanned) {
                if (auto it = index.find(key); it != index.end()) at = it->second;
            } else {
                for (size_t j = 0; j < items.size(); ++j)
                    if (items[j].first == key) {
                        at = j;
                        break;
                    }
            }
            if (at != items.size()) {
                items[at].second = std::move(value);
                continue;
            }
            items.emplace_back(std::move(key), std::move(value));
            // The reserved vector never moves its elements, so the view stays valid.
            if (count > kScanned) index.emplace(items.back().first, at);
        }
        return result;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hex4(uint32_t& code) {
        if (end_ - p_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return false;
            code = code << 4 | static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }

    static char* appendUtf8(char* w, uint32_t cp) {
        if (cp < 0x80) {
            *w++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *w++ = static_cast<char>(0xC0 | cp >> 6);
            *w++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *w++ = static_cast<char>(0xE0 | cp >> 12);
            *w++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            *w++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *w++ = static_cast<char>(0xF0 | cp >> 18);
            *w++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            *w++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            *w++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
        return w;
    }

    // Length of the valid UTF-8 sequence at p (lead byte >= 0x80), or 0.
    size_t utf8Sequence(const char* p) const {
        const auto b = [p](int i) { return static_cast<unsigned char>(p[i]); };
        const auto cont = [&b](int i) { return (b(i) & 0xC0) == 0x80; };
        const ptrdiff_t left = end_ - p;
        const unsigned char c = b(0);
        if (c >= 0xC2 && c <= 0xDF) return left >= 2 && cont(1) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3 || !cont(1) || !cont(2)) return 0;
            if (c == 0xE0 && b(1) < 0xA0) return 0;  // overlong
            if (c == 0xED && b(1) > 0x9F) return 0;  // surrogate
            return 3;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4 || !cont(1) || !cont(2) || !cont(3)) return 0;
            if (c == 0xF0 && b(1) < 0x90) return 0;  // overlong
            if (c == 0xF4 && b(1) > 0x8F) return 0;  // beyond U+10FFFF
            return 4;
        }
        return 0;
    }

    // Eight bytes at a time: true when none is a quote, a backslash, a control character or
    // part of a multi-byte sequence.
    static bool plainAscii(const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        const auto zeroByte = [](uint64_t v) { return (v - ones) & ~v & highs; };
        const uint64_t special =
            zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * '\\')) | ((w - ones * 0x20) & ~w & highs) | (w & highs);
        return special == 0;
    }

    // Bytes that end a plain run inside a string.
    static constexpr std::array<bool, 256> kSpecial = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 0x20; ++c) t[c] = true;
        for (int c = 0x80; c < 0x100; ++c) t[c] = true;
        t['"'] = t['\\'] = true;
        return t;
    }();
    static bool special(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

    bool string(std::string& out) {
        ++p_;  // opening quote
        // First pass: find the closing quote; the text cannot grow when unescaped.
        const char* q = p_;
        while (true) {
            while (end_ - q >= 8 && plainAscii(q)) q += 8;
            while (q != end_ && !special(*q)) ++q;
            if (q == end_) return false;
            if (*q == '"') break;
            q += *q == '\\' ? 2 : 1;  // escapes, control and multi-byte characters: second pass
            if (q > end_) return false;
        }
        const size_t base = out.size();
        out.resize(base + static_cast<size_t>(q - p_));
        char* w = out.data() + base;
        while (true) {
            while (q - p_ >= 8 && plainAscii(p_)) {
                std::memcpy(w, p_, 8);
                w += 8;
                p_ += 8;
            }
            while (p_ != q && !special(*p_)) *w++ = *p_++;
            if (p_ == q) break;
            const auto c = static_cast<unsigned char>(*p_);
            if (c >= 0x80) {
                const size_t n = utf8Sequence(p_);
                if (n == 0 || p_ + n > q) return false;
                std::memcpy(w, p_, n);
                w += n;
                p_ += n;
                continue;
            }
            if (c < 0x20) return false;  // control character
            ++p_;                        // backslash; the first pass saw that something follows
            switch (*p_++) {
            case '"': *w++ = '"'; break;
            case '\\': *w++ = '\\'; break;
            case '/': *w++ = '/'; break;
            case 'b': *w++ = '\b'; break;
            case 'f': *w++ = '\f'; break;
            case 'n': *w++ = '\n'; break;
            case 'r': *w++ = '\r'; break;
            case 't': *w++ = '\t'; break;
            case 'u': {
                uint32_t cp = 0;
                if (q - p_ < 4 || !hex4(cp)) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    uint32_t low = 0;
                    if (q - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return false;
                    p_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return false;  // lone low surrogate
                }
                // \uXXXX is six bytes of input for at most three of output; a pair is twelve for four.
                w = appendUtf8(w, cp);
                break;
            }
            default: return false;
            }
        }
        ++p_;  // closing quote
        out.resize(static_cast<size_t>(w - out.data()));
        return true;
    }

    bool number(Json& out) {
        const char* start = p_;
        const char* q = p_;
        const auto digit = [this](const char* at) { return at != end_ && *at >= '0' && *at <= '9'; };
        if (q != end_ && *q == '-') ++q;
        if (!digit(q)) return false;
        if (*q == '0') {
            ++q;
        } else {
            while (digit(q)) ++q;
        }
        bool integral = true;
        if (q != end_ && *q == '.') {
            integral = false;
            ++q;
            if (!digit(q)) return false;
            while (digit(q)) ++q;
        }
        if (q != end_ && (*q == 'e' || *q == 'E')) {
            integral = false;
            ++q;
            if (q != end_ && (*q == '+' || *q == '-')) ++q;
            if (!digit(q)) return false;
            while (digit(q)) ++q;
        }
        p_ = q;
        if (integral) {
            if (*start == '-') {
                int64_t v = 0;
                const auto r = std::from_chars(start, q, v);
                if (r.ec == std::errc() && r.ptr == q) {
                    out = v;
                    return true;
                }
            } else {
                uint64_t v = 0;
                const auto r = std::from_chars(start, q, v);
                if (r.ec == std::errc() && r.ptr == q) {
                    out = v;  // non-negative integers are unsigned, as Json::parse makes them
                    return true;
                }
            }
            // Out of the 64-bit range: a floating-point value, as Json::parse gives.
        }
        double d = 0;
        const auto r = std::from_chars(start, q, d);
        if (r.ptr != q) return false;
        if (r.ec == std::errc::result_out_of_range) {
            // Too small rounds to zero; too large is refused, as Json::parse refuses infinity.
            const std::string_view digits(start, static_cast<size_t>(q - start));
            const size_t e = digits.find_first_of("eE");
            if (e == std::string_view::npos || e + 1 >= digits.size() || digits[e + 1] != '-') return false;
            d = *start == '-' ? -0.0 : 0.0;
        } else if (r.ec != std::errc()) {
            return false;
        }
        out = d;
        return true;
    }

    // Kept per thread so that their capacity is reused from one document to the next.
    static std::vector<Json>& itemStack() {
        static thread_local std::vector<Json> stack;
        return stack;
    }
    static std::vector<std::pair<std::string, Json>>& memberStack() {
        static thread_local std::vector<std::pair<std::string, Json>> stack;
        return stack;
    }

    const char* p_;
    const char* end_;
    std::vector<Json>& items_;
    std::vector<std::pair<std::string, Json>>& members_;
};

}  // namespace

bool parseJsonText(std::string_view text, Json& out) { return JsonReader(text).document(out); }

namespace {
// Reads a text without building anything, for the reason it is not JSON: nlohmann's own parser
// builds ordered objects by looking each key up among the ones before it, quadratic in their number.
struct ErrorOnly : nlohmann::json_sax<Json> {
    std::string reason;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        reason = e.what();
        return false;
    }
};
}  // namespace

std::optional<Json> readJson(std::string_view text, std::string* error) {
    Json out;
    if (parseJsonText(text, out)) return out;
    if (error) {
        ErrorOnly check;
        Json::sax_parse(text.begin(), text.end(), &check);
        *error = check.reason.empty() ? std::string("nesting deeper than 256 levels") : check.reason;
    }
    return std::nullopt;
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// From the opening quote at `at`: the index just after the closing one, npos when there is none.
size_t afterString(std::string_view t, size_t at) {
    for (size_t i = at + 1; i < t.size(); ++i) {
        if (t[i] == '\\') ++i;
        else if (t[i] == '"') return i + 1;
    }
    return std::string_view::npos;
}

// From the first character of a value at `at`: the index just after it, npos when it does not end.
size_t afterValue(std::string_view t, size_t at) {
    if (at >= t.size()) return std::string_view::npos;
    if (t[at] == '"') return afterString(t, at);
    if (t[at] != '{' && t[at] != '[') {
        size_t i = at;
        while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !isSpace(t[i])) ++i;
        return i == at ? std::string_view::npos : i;
    }
    int depth = 0;
    for (size_t i = at; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            i = afterString(t, i);
            if (i == std::string_view::npos) return i;
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}
}  // namespace

std::optional<std::string_view> memberText(std::string_view t, std::string_view key) {
    constexpr size_t npos = std::string_view::npos;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < t.size() && isSpace(t[i])) ++i;
    };
    skipSpace();
    if (i >= t.size() || t[i] != '{') return std::nullopt;
    ++i;
    std::optional<std::string_view> found;
    for (;;) {
        skipSpace();
        if (i < t.size() && t[i] == '}') return found;
        if (i >= t.size() || t[i] != '"') return std::nullopt;
        const size_t keyEnd = afterString(t, i);
        if (keyEnd == npos) return std::nullopt;
        const std::string_view name = t.substr(i + 1, keyEnd - i - 2);
        // A name written with an escape may be this key in other letters: not worth telling apart.
        if (name.find('\\') != npos) return std::nullopt;
        i = keyEnd;
        skipSpace();
        if (i >= t.size() || t[i] != ':') return std::nullopt;
        ++i;
        skipSpace();
        const size_t valueEnd = afterValue(t, i);
        if (valueEnd == npos) return std::nullopt;
        if (name == key) {
            if (found) return std::nullopt;  // twice: which one a reader takes is its own choice
            found = t.substr(i, valueEnd - i);
        }
        i = valueEnd;
        skipSpace();
        if (i < t.size() && t[i] == ',') {
            ++i;
            continue;
        }
        if (i < t.size() && t[i] == '}') return found;
        return std::nullopt;
    }
}

}  // namespace md
