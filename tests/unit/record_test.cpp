/*
 * Checks how JSON text becomes typed values and what happens when it does not fit them.
 * decodeRecord fills one struct and decodeList a sequence of them, while parseObject accepts only
 * text whose top level is an object. These report bad input by throwing DecodeError, whereas
 * readMessageId and memberText return an empty optional. The cases sit close to the limits of
 * 32-bit and 64-bit integers, where a careless conversion would give a wrong number without any
 * error.
 */
#include "platform/record.h"
#include "core/user_info.h"
#include "realtime/item_chat.h"
#include "tips/tip_home.h"

#include <gtest/gtest.h>

using namespace md;

TEST(RecordDecoding, KeysMatchWithoutLetterCaseAndUnknownKeysAreIgnored) {
    // The keys differ from the member names in letter case, and "extra" holds nested values that
    // must be skipped without upsetting the members after it.
    const auto u = decodeRecord<UserInfo>(
        Json::parse(R"({"ID": 7, "UserName": "anh", "COIN": 5, "extra": {"deep": [1,2]}, "Customer_Color": "#FF8800"})"));
    EXPECT_EQ(u.Id, 7);
    EXPECT_EQ(u.Username, "anh");
    EXPECT_EQ(u.Coin, 5);
    EXPECT_EQ(u.Customer_Color, "#FF8800");
}

TEST(RecordDecoding, NullKeepsTheDefaultAndSixtyFourBitValuesStayExact) {
    // The coin value is 2^53 + 1; a detour through a double would turn it into 9007199254740992.
    const auto u =
        decodeRecord<UserInfo>(Json::parse(R"({"coin": 9007199254740993, "time_expire_vip": null, "token": null, "gender": 2})"));
    EXPECT_EQ(u.Coin, 9007199254740993LL);  // beyond a double's exact range
    EXPECT_TRUE(u.TimeExpireVip.empty());
    EXPECT_TRUE(u.Token.empty());
    EXPECT_EQ(u.Gender, 2);
}

TEST(RecordDecoding, OptionalIntegersDistinguishAbsentFromZero) {
    // Null and a missing key both leave the optional empty, while 0 is a real value. The third
    // element shows that digits in a string are read as a number.
    const auto tips = decodeList<TipHome>(Json::parse(
        R"([{"id":1,"customer_matche_id":null},{"id":2,"customer_matche_id":0},{"id":3,"customer_matche_id":"5"},{"id":4}])"));
    ASSERT_EQ(tips.size(), 4u);
    EXPECT_FALSE(tips[0].CustomerMatcheId.has_value());
    EXPECT_EQ(tips[1].CustomerMatcheId, 0);
    EXPECT_EQ(tips[2].CustomerMatcheId, 5);
    EXPECT_FALSE(tips[3].CustomerMatcheId.has_value());
}

struct BadValue {
    const char* name;
    const char* json;
};

// The suite needs no state of its own; each BadValue becomes a separate test.
class RecordDecodingRefuses : public ::testing::TestWithParam<BadValue> {};

TEST_P(RecordDecodingRefuses, WithADecodeError) { EXPECT_THROW(decodeList<TipHome>(Json::parse(GetParam().json)), DecodeError); }

// The numbers lie just outside their types: 4294967296 is 2^32 and would wrap to 0 in 32 bits,
// 2147483648.0 is one above the 32-bit maximum, and 1e19 and -9.3e18 pass the 64-bit limits of
// about 9.22e18 either way.
INSTANTIATE_TEST_SUITE_P(Values, RecordDecodingRefuses,
                         ::testing::Values(BadValue{"NotAList", R"({"id":1})"}, BadValue{"ElementNotAnObject", R"([1])"},
                                           BadValue{"IntegerFromWords", R"([{"id":"abc"}])"},
                                           BadValue{"ThirtyTwoBitOverflow", R"([{"is_fee":4294967296}])"},
                                           BadValue{"FractionForAnInteger", R"([{"price":1.5}])"},
                                           BadValue{"FloatBeyondSixtyFourBits", R"([{"price":1e19}])"},
                                           BadValue{"FloatBelowSixtyFourBits", R"([{"price":-9.3e18}])"},
                                           BadValue{"FloatBeyondThirtyTwoBits", R"([{"is_fee":2147483648.0}])"},
                                           BadValue{"ObjectForAText", R"([{"name":{"en":"x"}}])"}),
                         [](const auto& info) { return info.param.name; });

TEST(RecordDecoding, ParseObjectRefusesAnythingButAnObject) {
    // The first text is not JSON at all and the second is valid JSON of the wrong kind; callers
    // see the same error type for both.
    EXPECT_THROW(parseObject("<html>"), DecodeError);
    EXPECT_THROW(parseObject("[1,2]"), DecodeError);
    EXPECT_NO_THROW(parseObject(R"({"status_code":"00"})"));
}

TEST(RecordDecoding, WholeFloatsWithinRangeReadAsIntegers) {
    // Both values are written as floats yet are whole and in range: -9.2e18 is just above the
    // 64-bit minimum, and 2147483647.0 is exactly the 32-bit maximum.
    const auto u = decodeRecord<UserInfo>(Json::parse(R"({"coin": -9.2e18, "id": 2147483647.0})"));
    EXPECT_EQ(u.Coin, -9200000000000000000LL);
    EXPECT_EQ(u.Id, 2147483647);
}

TEST(RecordDecoding, ParseObjectRefusesANumberBeyondTheDoubleRangeWithADecodeError) {
    // The full parser reports this as out_of_range, not as a parse error.
    EXPECT_THROW(parseObject(R"({"data":{"coin":1e400}})"), DecodeError);
    EXPECT_THROW(parseObject("-1e999"), DecodeError);
}

TEST(AccountRecord, DisplayNameFollowsTheAccountType) {
    UserInfo u;
    u.FirstName = "Anh";
    u.LastName = "Binh";
    u.Username = "anhb";
    u.AccountType = 1;
    EXPECT_EQ(u.displayName(), QStringLiteral("Anh Binh"));
    u.AccountType = 0;
    EXPECT_EQ(u.displayName(), QStringLiteral("anhb"));
}

TEST(MessageIds, WholeFloatsReadAndFloatsBeyondRangeAreRefused) {
    EXPECT_EQ(readMessageId(Json::parse("7.0")), 7);
    // The lowest 32-bit value is accepted and the first one above the highest is not. Converting a
    // double that is out of range to an integer is undefined in C++, so the range has to be
    // settled before the cast, as 1e300 shows.
    EXPECT_EQ(readMessageId(Json::parse("-2147483648.0")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(readMessageId(Json::parse("2147483648.0")), std::nullopt);
    EXPECT_EQ(readMessageId(Json::parse("-9.3e18")), std::nullopt);
    EXPECT_EQ(readMessageId(Json::parse("1e300")), std::nullopt);
    EXPECT_EQ(readMessageId(Json::parse("7.5")), std::nullopt);
}

// A member's value as it stands in an object's text, for an answer's list kept as the server sent
// it; none wherever a reader of the object might take another value than the one found.
TEST(MemberText, TheValueAsItStandsOrNoneWhereItIsUnsure) {
    struct Case {
        const char* name;
        std::string text;
        // Empty when memberText is expected to find nothing it can be sure of.
        std::optional<std::string> data;
    };
    const Case cases[] = {
        {"an array among other members", R"({"status_code":"00", "data" : [1, {"a":"}]"}] ,"x":2})", R"([1, {"a":"}]"}])"},
        {"strings with escaped quotes and brackets", R"({"m":"a\"{[","data":{"k":"\"]}\\"},"z":null})", R"({"k":"\"]}\\"})"},
        {"a number, last", R"({"a":[],"data":-1.5e3})", "-1.5e3"},
        {"null", R"({"data":null})", "null"},
        {"spaces around", " \n{ \"data\"\t:\r\"x\" }\n", R"("x")"},
        {"absent", R"({"status_code":"01","message":"no"})", std::nullopt},
        {"absent, nested deeper", R"({"inner":{"data":[1]}})", std::nullopt},
        {"twice", R"({"data":[1],"data":[2]})", std::nullopt},
        {"a key written with an escape", R"({"d\u0061ta":[2],"data":[1]})", std::nullopt},
        {"not an object", R"([{"data":1}])", std::nullopt},
        {"cut short", R"({"data":[1,2)", std::nullopt},
        {"empty object", "{}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is a view and owns no characters; the text in the case table outlives it.
        const std::optional<std::string_view> got = memberText(c.text, "data");
        // A failed ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(got.has_value(), c.data.has_value()) << (got ? std::string(*got) : std::string("none"));
        if (!got) continue;
        EXPECT_EQ(std::string(*got), *c.data);
        // The exact characters are compared first, then the parsed value, so a cut that is one
        // bracket short or long cannot pass.
        EXPECT_EQ(Json::parse(*got), Json::parse(c.text)["data"]) << "the same value a reader of the object finds";
    }
}
