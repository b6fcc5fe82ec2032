// What the servers send, read the app's one way: the shared answers under tests/data decoded through
// their records, and the socket texts of the live feed and the chat room through their one reader.
#include "core/api.h"
#include "core/user_info.h"
#include "fakes/fake_platform.h"
#include "history/lich_su_records.h"
#include "platform/record.h"
#include "realtime/item_chat.h"
#include "realtime/item_live.h"
#include "realtime/socket_screen.h"
#include "support/faq.h"
#include "support/panel_ho_tro.h"
#include "tips/data_super_tip.h"
#include "tips/tip_detail.h"
#include "tips/tip_home.h"
#include "tips/today_tip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace md {
namespace {

// A missing fixture throws with its name, so the test that asked for it fails with that name and
// not with a parse error on empty text. Binary mode keeps the bytes as they are on disk, line ends
// included.
std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(MATCHDAY_TEST_DATA) + "/" + name + ".json", std::ios::binary);
    if (!in) throw std::runtime_error("no fixture " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a key of the raw JSON, as the record should hold it (null: empty).
std::string raw(const Json& object, const char* key) {
    // A key the fixture lacks makes at() throw, so a renamed key fails the test and cannot pass as
    // empty text equal to empty text. A value that is neither null nor a string throws in get,
    // which also pins the JSON type.
    const Json& v = object.at(key);
    return v.is_null() ? std::string() : v.get<std::string>();
}

// The expected values come from the same JSON that was decoded, so a fixture can be replaced
// without touching this check. A null name or mail is expected as an empty string, because raw()
// turns null into one.
void expectAccount(const Json& d) {
    const auto u = decodeRecord<UserInfo>(d);
    EXPECT_EQ(u.Id, d.at("id").get<int32_t>());
    EXPECT_EQ(u.Username, raw(d, "username"));
    EXPECT_EQ(u.Email, raw(d, "email"));
    EXPECT_EQ(u.FirstName, raw(d, "first_name"));
    EXPECT_EQ(u.Coin, d.at("coin").get<int64_t>());
    // Not every account answer has to carry a token, so it is compared only where the fixture
    // holds the key; without this guard raw() would throw on the others.
    if (d.contains("token")) EXPECT_EQ(u.Token, raw(d, "token"));
}

// ASSERT_ leaves only this function, which has to return void for it. Both asserts come before the
// loop: equal sizes make d[i] valid for each decoded row, and a list that is not empty proves that
// something was compared.
void expectHomeTips(const Json& d) {
    const auto tips = decodeList<TipHome>(d);
    ASSERT_EQ(tips.size(), d.size());
    ASSERT_FALSE(tips.empty());
    for (size_t i = 0; i < tips.size(); ++i) {
        EXPECT_EQ(tips[i].Id, d[i].at("id").get<int64_t>());
        EXPECT_EQ(tips[i].HomeTeam, raw(d[i], "home_team"));
        EXPECT_EQ(tips[i].Price, d[i].at("price").get<int64_t>());
        EXPECT_EQ(tips[i].IsFee, d[i].at("is_fee").get<int32_t>());
        // Null has to decode to no value and a number to a value, so that "none" stays distinct
        // from an id of 0. For a null, has_value() is false and the right side is !true, also
        // false.
        EXPECT_EQ(tips[i].CustomerMatcheId.has_value(), !d[i].at("customer_matche_id").is_null());
    }
}

void expectTipDetail(const Json& d) {
    const auto tip = decodeRecord<TipDetail>(d);
    EXPECT_EQ(tip.Id, d.at("id").get<int64_t>());
    EXPECT_EQ(tip.TeamPrediction, raw(d, "team_prediction"));
    EXPECT_EQ(tip.CorrectScore, raw(d, "correct_score"));
    EXPECT_EQ(tip.Content, raw(d, "content"));
    // With a null content both sides of the comparison above would be empty and agree, so the text
    // itself must be there too.
    EXPECT_FALSE(tip.Content.empty());
}

void expectToday(const Json& d) {
    // The groups are a sequence of pairs and not a map, because the position of a group counts.
    // The loop walks the JSON object in its own order with g in step, so a decoder that regroups
    // or sorts differently fails on the first key out of place.
    const TodayGroups groups = decodeTodayGroups(d);
    ASSERT_EQ(groups.size(), d.size());
    size_t g = 0;
    for (const auto& [key, tips] : d.items()) {
        EXPECT_EQ(groups[g].first, key) << "the server's order of groups";
        // The inner loop indexes the decoded tips by the JSON's count, so a shorter list has to
        // stop here before it is read past its end.
        ASSERT_EQ(groups[g].second.size(), tips.size());
        for (size_t i = 0; i < tips.size(); ++i) EXPECT_EQ(groups[g].second[i].HomeTeam, raw(tips[i], "home_team"));
        ++g;
    }
}

void expectSuperTips(const Json& d) {
    const auto tips = decodeList<DataSuperTip>(d);
    ASSERT_EQ(tips.size(), d.size());
    for (size_t i = 0; i < tips.size(); ++i) {
        EXPECT_EQ(tips[i].Title, raw(d[i], "title"));
        EXPECT_EQ(tips[i].Icon, raw(d[i], "icon"));
        EXPECT_EQ(tips[i].Is_pin, d[i].at("is_pin").get<int32_t>());
        // Only the fact that the time could be read is checked, not its value; on a failure the
        // message shows the server's text that was not understood.
        EXPECT_TRUE(tips[i].EndTime.has_value()) << "end_time " << raw(d[i], "end_time");
    }
}

// An empty page is accepted here, unlike in expectHomeTips: sizes 0 and 0 agree and the loop does
// not run.
void expectCoinHistory(const Json& d) {
    const auto rows = decodeList<LichSuXu>(d);
    ASSERT_EQ(rows.size(), d.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Coin, d[i].at("coin").get<int32_t>());
        EXPECT_EQ(rows[i].LastCoin, d[i].at("last_coin").get<int32_t>());
        EXPECT_EQ(rows[i].Description, raw(d[i], "description"));
        EXPECT_TRUE(rows[i].CreatedAt.isValid()) << raw(d[i], "created_at");
    }
}

void expectPayments(const Json& d) {
    const auto rows = decodeList<LichsuIAPItem>(d);
    ASSERT_EQ(rows.size(), d.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The price of a payment is text, where the price of a tip is a number. raw() throws if
        // the fixture has a number here, so the two cannot be mixed up unnoticed.
        EXPECT_EQ(rows[i].Price, raw(d[i], "price"));
        EXPECT_EQ(rows[i].Currency, raw(d[i], "currency"));
        EXPECT_TRUE(rows[i].CreatedAt.isValid()) << raw(d[i], "created_at");
    }
}

void expectFaq(const Json& d) {
    const auto rows = decodeList<FAQ>(d);
    ASSERT_EQ(rows.size(), d.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Question, raw(d[i], "question"));
        EXPECT_EQ(rows[i].Answer, raw(d[i], "answer"));
    }
}

// Each channel is an object of its own and names its text differently: phone_number, zalo and
// messenger_page. The decoder has to map all three to the same value member.
void expectContacts(const Json& d) {
    const ContactChannels c = decodeContacts(d);
    EXPECT_EQ(c.phone.value.toStdString(), raw(d.at("phone"), "phone_number"));
    EXPECT_EQ(c.zalo.value.toStdString(), raw(d.at("zalo"), "zalo"));
    EXPECT_EQ(c.messenger.value.toStdString(), raw(d.at("messenger"), "messenger_page"));
    // A status of 1 switches the channel on and another number leaves it off, so a status of 0
    // expects false.
    EXPECT_EQ(c.phone.on, d.at("phone").at("status").get<int>() == 1);
}

// The data of these answers is a bare string with no record around it. The type is asserted first
// because get would throw on anything else.
void expectText(const Json& d) {
    ASSERT_TRUE(d.is_string());
    EXPECT_FALSE(d.get<std::string>().empty());
}

void expectVersion(const Json& d) {
    EXPECT_TRUE(d.at("version").is_string());
    EXPECT_TRUE(d.at("link_download").is_string());
}

void expectNoData(const Json& d) { EXPECT_TRUE(d.is_null()); }

// One row of the table: the fixture's name without .json, the code its answer carries, and the
// check for its data. The check is a plain function pointer, so answers of the same shape share
// one function.
struct AnswerCase {
    const char* fixture;
    const char* code;  // "00": a success
    void (*expectData)(const Json& data);
};

// GoogleTest finds this through the namespace of AnswerCase, so it has to stay beside the type. A
// failing row is then reported by its fixture and not as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.fixture; }

class SharedAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Each answer goes the way a real one goes: classified as the request conventions do, then its data
// decoded by the record the screen uses, compared with the JSON it came from.
TEST_P(SharedAnswers, DecodeThroughTheirRecords) {
    const AnswerCase& c = GetParam();
    FakeHttp http;
    FakeLog log;
    // The fakes only satisfy the constructor: the response is made by hand and given straight to
    // classify. It has status 200 for the refusals too, so what tells them from a success is the
    // code inside the body.
    Api api(http, log, [] { return RequestContext{QStringLiteral("https://api.test/"), {}, false}; });
    HttpResult result;
    result.response = HttpResponse{200, fixtureText(c.fixture)};
    const Answer a = api.classify(Endpoint::get(QStringLiteral("any")).noLog(), result);
    // The code is made a std::string because comparing two char pointers would compare addresses.
    // A row with "11" expects StatusCode, one with "00" expects Ok. It is an ASSERT because the
    // data is worth checking only if the answer was classified as expected.
    ASSERT_EQ(a.kind, std::string(c.code) == "00" ? AnswerKind::Ok : AnswerKind::StatusCode) << a.error.toStdString();
    EXPECT_EQ(a.code, c.code);
    c.expectData(a.data());
}

// A success may come without data: super_tips_none has "00" and null. The fixture's name is also
// the end of the test's name, so it may hold only letters, digits and underscores and must not
// occur twice.
const AnswerCase kAnswers[] = {
    {"account_record", "00", expectAccount},
    {"profile", "00", expectAccount},
    {"social_login", "00", expectAccount},
    {"home_tips", "00", expectHomeTips},
    {"home_tips_vi", "00", expectHomeTips},
    {"tip_detail", "00", expectTipDetail},
    {"tip_detail_vi", "00", expectTipDetail},
    {"today_by_league", "00", expectToday},
    {"today_by_time", "00", expectToday},
    {"super_tips", "00", expectSuperTips},
    {"super_tips_none", "00", expectNoData},
    {"coin_history", "00", expectCoinHistory},
    {"coin_history_page2", "00", expectCoinHistory},
    {"payment_history", "00", expectPayments},
    {"faq", "00", expectFaq},
    {"contacts", "00", expectContacts},
    {"support_email", "00", expectText},
    {"feedback_sent", "00", expectText},
    {"warning_text", "00", expectText},
    {"version", "00", expectVersion},
    {"login_refused", "01", expectNoData},
    {"register_refused", "03", expectNoData},
    {"not_enough_coin", "11", expectNoData},
    {"tip_locked", "12", expectNoData},
};

INSTANTIATE_TEST_SUITE_P(TestData, SharedAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.fixture); });

// The two socket lists under tests/data are event texts, read as the screens read them.
TEST(SharedSocketLists, DecodeThroughTheirRecords) {
    // The expected side is parsed by the full parser directly, not by readListText, so a mistake
    // in the socket reader cannot show up on both sides and cancel out.
    const Json chatRaw = Json::parse(fixtureText("chat_list"));
    const auto chat = decodeList<ItemChat>(SocketScreen::readListText(fixtureText("chat_list")).json);
    ASSERT_EQ(chat.size(), chatRaw.size());
    for (size_t i = 0; i < chat.size(); ++i) {
        EXPECT_EQ(chat[i].id, chatRaw[i].at("id").get<int32_t>());
        EXPECT_EQ(chat[i].content, raw(chatRaw[i], "content"));
        EXPECT_EQ(chat[i].customer_color, raw(chatRaw[i], "customer_color"));
    }
    const Json liveRaw = Json::parse(fixtureText("live_list"));
    const SocketScreen::ListText live = SocketScreen::readListText(fixtureText("live_list"));
    // The list must be readable as sent. Dropping backslashes would turn an escaped line break,
    // \n, into the letter n and so damage the content compared below.
    EXPECT_FALSE(live.backslashesDropped);
    const auto entries = decodeList<ItemLive>(live.json);
    ASSERT_EQ(entries.size(), liveRaw.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].home_team, raw(liveRaw[i], "home_team"));
        EXPECT_EQ(entries[i].content, raw(liveRaw[i], "content")) << "line breaks and accents kept";
        EXPECT_EQ(entries[i].status, liveRaw[i].at("status").get<int32_t>());
    }
}

// Every file under tests/data has its row above, so a new fixture is decoded too.
TEST(SharedAnswersTable, CoversEveryFixture) {
    // These two are event texts without an answer's code around them, so they have their own test
    // and no row in kAnswers; they are listed here by hand.
    std::set<std::string> listed{"chat_list", "live_list"};
    for (const AnswerCase& c : kAnswers) listed.insert(c.fixture);
    // This finds a file without a row. The other direction needs no check here, since a row
    // without its file makes fixtureText throw. The stem of faq.json is faq, the form the rows
    // use.
    for (const auto& file : std::filesystem::directory_iterator(MATCHDAY_TEST_DATA)) {
        if (file.path().extension() != ".json") continue;
        EXPECT_TRUE(listed.count(file.path().stem().string())) << file.path().filename() << " is decoded by no row";
    }
}

// ---- Socket texts: the one reader of the live feed and the chat room --------------------------

const std::string kRecord = R"({"id":7,"content":"say \"hi\"\r\nback\\slash"})";
// The content of kRecord after one round of unescaping: real quotes, a carriage return and a line
// feed, and a single backslash. One round too few or too many gives a different string.
const std::string kContent = "say \"hi\"\r\nback\\slash";

struct TextCase {
    const char* what;
    std::string text;
    bool readAsRecord;      // read by both readers to the record above
    bool listOnlyStripped;  // refused as a record; a list reads it with its backslashes removed
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class SocketTexts : public ::testing::TestWithParam<TextCase> {};

// The two flags make three outcomes: both readers agree on the record, only the list reader copes
// by dropping backslashes, or both throw. When readAsRecord is set the other flag is not looked
// at.
TEST_P(SocketTexts, ReadTheSameWayInListsAndRecords) {
    const TextCase& c = GetParam();
    if (c.readAsRecord) {
        const Json record = SocketScreen::readRecordText(c.text);
        EXPECT_EQ(record.at("content").get<std::string>(), kContent);
        const SocketScreen::ListText list = SocketScreen::readListText(c.text);
        // The list reader is given a single object here and must return it as it is; it reads the
        // text and does not insist on an array.
        EXPECT_EQ(list.json, record);
        EXPECT_FALSE(list.backslashesDropped);
        return;
    }
    EXPECT_THROW(SocketScreen::readRecordText(c.text), DecodeError);
    if (c.listOnlyStripped) {
        const SocketScreen::ListText list = SocketScreen::readListText(c.text);
        EXPECT_TRUE(list.backslashesDropped);
        EXPECT_TRUE(list.json.is_object());
    } else {
        EXPECT_THROW(SocketScreen::readListText(c.text), DecodeError);
    }
}

// dump() wraps the record in quotes and escapes the inner ones, and the substr call takes off just
// the first and last character. That leaves text starting {\"id\":7, which has to be unescaped
// before it parses. In the stray row one quote alone is escaped, so only removing the backslash
// gives valid JSON.
INSTANTIATE_TEST_SUITE_P(Table, SocketTexts,
                         ::testing::Values(TextCase{"as_sent", kRecord, true, false},
                                           TextCase{"json_string_holding_json", Json(kRecord).dump(), true, false},
                                           TextCase{"escaped_once_more_without_quotes",
                                                    Json(kRecord).dump().substr(1, Json(kRecord).dump().size() - 2), true, false},
                                           TextCase{"stray_backslashes", R"({\"id":7,"content":"x"})", false, true},
                                           TextCase{"not_json", "{", false, false},
                                           TextCase{"html_page", "<html>busy</html>", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The word null is valid JSON, so neither reader throws; a caller gets a null value and has to
// expect it.
TEST(SocketTexts, NullIsReadAsNull) {
    EXPECT_TRUE(SocketScreen::readRecordText("null").is_null());
    EXPECT_TRUE(SocketScreen::readListText("null").json.is_null());
}

// ---- The parse policy every server text goes through --------------------------------------------

TEST(JsonParsePolicy, RefusesWithTheFullParsersReason) {
    // The catch is written out because the message matters, which EXPECT_THROW does not show. Only
    // its beginning is compared, so the parser's own details after parse_error may differ.
    try {
        parseJson(R"({"a":)");
        FAIL() << "read";
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("unreadable JSON: [json.exception.parse_error"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(tryParseJson(R"({"a":)").has_value());
    EXPECT_EQ(parseJson(R"({"a":[1,"x"]})"), Json::parse(R"({"a":[1,"x"]})"));
}

// Nesting beyond the strict reader's limit is refused for every text, also where the full parser
// alone would take it: no answer or socket text of the app nests that deep.
TEST(JsonParsePolicy, RefusesNestingBeyondTheReadersLimitEverywhere) {
    std::string deep;
    // This makes 300 objects inside each other with the number 1 in the middle, closed by the same
    // count of braces.
    for (int i = 0; i < 300; ++i) deep += R"({"a":)";
    deep += "1";
    deep += std::string(300, '}');
    // This proves the text well formed, so the refusals below can come only from its depth.
    EXPECT_NO_THROW(Json::parse(deep)) << "the full parser alone takes it";
    EXPECT_THROW(parseJson(deep), DecodeError);
    EXPECT_THROW(parseObject(deep), DecodeError);
    EXPECT_THROW(SocketScreen::readRecordText(deep), DecodeError);
}

}  // namespace
}  // namespace md
