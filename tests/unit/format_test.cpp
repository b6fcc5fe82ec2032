/*
 * Checks the text formatting helpers and the HTML colour parser against tables of inputs and
 * expected results. The tables are structs of cases fed to parameterized fixtures, whose test
 * bodies call the function and compare, so covering one more input means adding one row. The
 * fixtures hold no state, and the cases do not depend on their order. The date and time test at
 * the end keeps no expected text: it compares each result with what Qt gives for the same value
 * and pattern.
 */
#include "platform/format.h"
#include "fakes/param_names.h"
#include "platform/color.h"

#include <gtest/gtest.h>
#include <limits>

using namespace md;

struct CoinCase {
    int64_t amount;
    const char* text;
};

// Zero is the special case here: formatCoins gives an empty text for it, not "0". A caller that
// needs the digit uses formatCoinsOrZero.
class CoinFormat : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinFormat, GroupsDigitsInThrees) { EXPECT_EQ(formatCoins(GetParam().amount), QString::fromLatin1(GetParam().text)); }

// 999 and 1000 sit on both sides of the first separator. The sign stays outside the grouping, so
// -500 gets no comma. The smallest int64_t is included because its magnitude, 9223372036854775808,
// does not fit in int64_t, so code that simply negates the amount would overflow.
INSTANTIATE_TEST_SUITE_P(Amounts, CoinFormat,
                         ::testing::Values(CoinCase{0, ""}, CoinCase{7, "7"}, CoinCase{999, "999"}, CoinCase{1000, "1,000"},
                                           CoinCase{15000, "15,000"}, CoinCase{1234567, "1,234,567"}, CoinCase{-500, "-500"},
                                           CoinCase{-1234567, "-1,234,567"},
                                           CoinCase{std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}),
                         md::test::namedBy([](const CoinCase& c) { return std::to_string(c.amount); }));

TEST(CoinFormat, ZeroShowsZeroWhereAskedFor) {
    EXPECT_EQ(formatCoinsOrZero(0), QStringLiteral("0"));
    // Other amounts are grouped just as formatCoins groups them.
    EXPECT_EQ(formatCoinsOrZero(1500), QStringLiteral("1,500"));
}

// The server text carries no zone. The expected values take it as UTC+7, and offsetHours is the
// device's distance from UTC.
struct TimeCase {
    const char* name;
    const char* server;
    int offsetHours;
    const char* shown;
};

class ServerTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ServerTime, IsShownInTheDevicesZone) {
    const auto& c = GetParam();
    // QTimeZone takes its fixed offset in seconds, so 7 hours become 25200.
    EXPECT_EQ(formatServerTime(c.server, QTimeZone(c.offsetHours * 3600)), QString::fromLatin1(c.shown));
}

// The shift is offsetHours minus 7. At offset 1 that is six hours back, so 19:45 becomes 13:45; at
// offset 0 it is seven, so 02:30 on 2 March becomes 19:30 on 1 March and the date changes too.
// Text that is empty or not a date gives an empty result.
INSTANTIATE_TEST_SUITE_P(Zones, ServerTime,
                         ::testing::Values(TimeCase{"SameZone", "2024-03-01 19:45:00", 7, "19:45 01/03"},
                                           TimeCase{"UtcPlusOne", "2024-03-01 19:45:00", 1, "13:45 01/03"},
                                           TimeCase{"Utc", "2024-03-01 19:45:00", 0, "12:45 01/03"},
                                           TimeCase{"DayBefore", "2024-03-02 02:30:00", 0, "19:30 01/03"},
                                           TimeCase{"YearEnd", "2024-12-31 21:00:00", 1, "15:00 31/12"},
                                           TimeCase{"Empty", "", 0, ""}, TimeCase{"Garbage", "tomorrow evening", 0, ""}),
                         [](const auto& info) { return info.param.name; });

struct InitialCase {
    const char* name;
    const char* text;     // UTF-8
    const char* initial;  // UTF-8
};

class AvatarInitial : public ::testing::TestWithParam<InitialCase> {};

// The initial is one whole user-perceived character: never half of a surrogate pair (which draws as
// "?"), never a letter without its combining accent, never an emoji without its modifier or joined parts.
TEST_P(AvatarInitial, IsTheFirstWholeCharacterInUpperCase) {
    const auto& c = GetParam();
    const QString initial = initialOf(QString::fromUtf8(c.text));
    EXPECT_EQ(initial, QString::fromUtf8(c.initial));
    // The comparison above already decides the result. This walk adds the index of a surrogate
    // that lost its partner, which is hard to see in two printed strings.
    for (qsizetype i = 0; i < initial.size(); ++i) {
        if (initial[i].isHighSurrogate()) EXPECT_TRUE(i + 1 < initial.size() && initial[i + 1].isLowSurrogate()) << i;
        if (initial[i].isLowSurrogate()) EXPECT_TRUE(i > 0 && initial[i - 1].isHighSurrogate()) << i;
    }
}

// Some literals are split because a hex escape takes in every hex digit that follows: "\xA9"
// joined to "c" would be read as one escape. Upper case applies to the base letter while its
// accent stays, and characters without case come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, AvatarInitial,
    ::testing::Values(
        InitialCase{"Latin", "lan anh", "L"}, InitialCase{"Empty", "", ""},
        InitialCase{"PrecomposedAccent", "\xC3\xA9lodie", "\xC3\x89"},
        InitialCase{"CombiningAccent", "e\xCC\x81lodie", "E\xCC\x81"},
        InitialCase{"Vietnamese",
                    "\xC4\x91\xE1\xBB\xA9"
                    "c",
                    "\xC4\x90"},
        InitialCase{"Emoji", "\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80"},
        InitialCase{"EmojiWithSkinTone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD fan", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
        InitialCase{"JoinedEmoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 family",
                    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
        InitialCase{"Flag", "\xF0\x9F\x87\xBB\xF0\x9F\x87\xB3 fan", "\xF0\x9F\x87\xBB\xF0\x9F\x87\xB3"},
        InitialCase{"MathLetterOutsideTheBasicPlane",
                    "\xF0\x9D\x90\x80"
                    "xyz",
                    "\xF0\x9D\x90\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

// For a text that must not parse, color stays a default QColor and is not compared.
struct ColorCase {
    const char* text;
    bool parses;
    QColor color;
};

class HtmlColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColor, ReadsRgbRgbaAndNames) {
    const auto c = parseHtmlColor(QString::fromLatin1(GetParam().text));
    ASSERT_EQ(c.has_value(), GetParam().parses);
    if (c) EXPECT_EQ(*c, GetParam().color);
}

// In the short form each digit is doubled, so F80 means FF, 88, 00, or 255, 136, 0. With eight
// digits the last pair is the alpha, 0x80 being 128, whereas QColor's own parser expects alpha
// first. "#0x1234" has six characters after the hash, the length of a valid colour, so a length
// check alone would let it through.
INSTANTIATE_TEST_SUITE_P(Texts, HtmlColor,
                         ::testing::Values(ColorCase{"#FF8800", true, QColor(255, 136, 0)},
                                           ColorCase{"#FF880080", true, QColor(255, 136, 0, 128)},  // alpha last
                                           ColorCase{"red", true, QColor(255, 0, 0)},
                                           ColorCase{"#F80", true, QColor(255, 136, 0)}, ColorCase{"#GG0000", false, {}},
                                           ColorCase{"", false, {}}, ColorCase{"notacolour", false, {}},
                                           ColorCase{"#12345", false, {}},
                                           // Only hex digits: no sign and no "0x" prefix.
                                           ColorCase{"#+FFF", false, {}}, ColorCase{"#0x12", false, {}},
                                           ColorCase{"#0x1234", false, {}}),
                         md::test::numberedBy([](const ColorCase& c) { return c.text; }));

// The direct formatting gives what QDateTime::toString gives, for the lists' patterns and for the
// ones it hands back to Qt.
TEST(DateTimeFormat, MatchesQtForEveryPattern) {
    // The values cover the edges: offsets on both sides of UTC, a leap day at midnight,
    // milliseconds, one-digit fields, years with three and five digits, and a default QDateTime,
    // which is invalid.
    const QDateTime times[] = {
        QDateTime(QDate(2025, 3, 1), QTime(19, 45, 0), QTimeZone(7 * 3600)),
        QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0), QTimeZone::utc()),
        QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999), QTimeZone(-5 * 3600)),
        QDateTime(QDate(2001, 1, 9), QTime(7, 5, 3), QTimeZone(0)),
        QDateTime(QDate(999, 6, 15), QTime(12, 30, 0), QTimeZone::utc()),
        QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3), QTimeZone::utc()),
        QDateTime(),
    };
    // Besides plain numeric patterns there are names, quoted text, a 12-hour clock, a zone and
    // year runs of unusual length.
    const char* patterns[] = {"HH:mm dd/MM",  "dd/MM   HH:mm:ss", "HH:mm", "dd/MM", "dd/MM/yyyy",      "HH:mm dd/MM/yyyy",
                              "d/M/yy H:m:s", "yyyy-MM-dd",       "",      " - ",   "dddd d MMM yyyy", "hh:mm AP",
                              "HH:mm:ss.zzz", "'at' HH:mm",       "yyy",   "y",     "HH:mm t"};
    for (const QDateTime& t : times) {
        for (const char* p : patterns) {
            // Names the time and the pattern in a failure message, since all pairs run through the
            // same line below.
            SCOPED_TRACE(t.toString(Qt::ISODateWithMs).toStdString() + " | " + p);
            const QString pattern = QString::fromLatin1(p);
            EXPECT_EQ(formatDateTime(t, pattern), t.toString(pattern));
        }
    }
}
