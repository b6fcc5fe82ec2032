/*
 * Drives the FAQ panel in a fake-backed app, from a queued list answer through to the widgets
 * built from it, and checks rows, layout timing, visibility and the loading state. A test queues
 * an answer for the list path, opens the panel, then reads the widget tree by path. With the
 * fake's immediate flag untouched, the answer has been handled by the time Open returns; tests
 * that clear the flag look at the state while a request is still out. The parameterized suite at
 * the end runs Open against unusable answers, after which the panel must still be hidden.
 */
#include "support/panel_faq.h"
#include "fakes/fake_platform.h"
#include "support/faq_item.h"
#include "support_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::support_test;

namespace {

const QString kPath = QStringLiteral("api/qa/getlistquestionanswer");

// The texts go between the quotes without escaping, so a quote or backslash in q or a would break
// the JSON. faqJson(1, "Only?", "Yes") gives {"id":1,"question":"Only?","answer":"Yes"}.
std::string faqJson(int id, const std::string& q, const std::string& a) {
    return R"({"id":)" + std::to_string(id) + R"(,"question":")" + q + R"(","answer":")" + a + R"("})";
}

// Three questions whose ids run against the server's order, so numbering by position shows.
const std::string kThree = "[" + faqJson(30, "Câu hỏi ba?", "Trả lời ba") + "," + faqJson(10, "Second?", "Two") + "," +
                           faqJson(20, "Third?", "Three") + "]";

struct PanelFAQScreen : ::testing::Test {
    TestApp t;
    Widget* table() { return t.find(QStringLiteral("PanelFAQ/Table")); }
    // The row must exist, so tests assert the child count with ASSERT_EQ before they read cells.
    QString cell(int row, const char* label) { return table()->childAt(row)->w(QString::fromLatin1(label))->text(); }
    // The answer has to be queued before Open, because the request is answered during that call.
    void open(const std::string& data) {
        t.http.ok(kPath, data);
        t.app().PanelFAQ->Open();
    }
};

}  // namespace

TEST_F(PanelFAQScreen, NumbersTheRowsFromOneInTheServersOrder) {
    open(kThree);
    ASSERT_EQ(table()->childCount(), 3);
    const char* questions[] = {"Câu hỏi ba?", "Second?", "Third?"};
    const char* answers[] = {"Trả lời ba", "Two", "Three"};
    for (int i = 0; i < 3; ++i) {
        // Row 0 carries id 30 and must show 1, row 1 carries id 10 and must show 2. Sorting by id
        // would put "Second?" first and fail the question check below.
        EXPECT_EQ(cell(i, "LblThuTu"), QString::number(i + 1));
        EXPECT_EQ(cell(i, "LblTieuDe"), QString::fromUtf8(questions[i]));
        EXPECT_EQ(cell(i, "LblContent"), QString::fromUtf8(answers[i]));
        EXPECT_EQ(table()->childAt(i)->dragTarget(), t.find(QStringLiteral("PanelFAQ/Scroll"))) << "row " << i;
    }
    EXPECT_TRUE(t.find(QStringLiteral("PanelFAQ"))->visible());
    EXPECT_FALSE(t.loading());
}

TEST_F(PanelFAQScreen, LaysTheTableOutOnTheNextTurnOnly) {
    open(kThree);
    // Read after the rows are built, so the rise by exactly one belongs to the deferred step and
    // not to the filling. The check flag is true while that step is pending and false once it has
    // run.
    const int before = table()->layoutRevision();
    EXPECT_TRUE(t.app().PanelFAQ->check);
    t.time.advance(0);
    EXPECT_EQ(table()->layoutRevision(), before + 1);
    EXPECT_TRUE(table()->enabled());
    EXPECT_FALSE(t.app().PanelFAQ->check);
}

TEST_F(PanelFAQScreen, EmptyOrNullListShowsThePanelWithoutRows) {
    // Each answer gets its own app, so nothing left by "[]" can make the "null" pass succeed.
    for (const char* data : {"[]", "null"}) {
        TestApp fresh;
        fresh.http.ok(kPath, data);
        fresh.app().PanelFAQ->Open();
        EXPECT_TRUE(fresh.find(QStringLiteral("PanelFAQ"))->visible()) << data;
        EXPECT_EQ(fresh.find(QStringLiteral("PanelFAQ/Table"))->childCount(), 0) << data;
        EXPECT_FALSE(fresh.loading()) << data;
    }
}

TEST_F(PanelFAQScreen, OpeningAgainReplacesTheRowsAndStartsAtTheTop) {
    t.http.ok(kPath, kThree);
    t.http.ok(kPath, "[" + faqJson(1, "Only?", "Yes") + "]");
    t.app().PanelFAQ->Open();
    // Moved away from the top, which is 1.0, so that the final check proves the second Open resets
    // the position.
    t.find(QStringLiteral("PanelFAQ/Scroll"))->setScroll(0.2);
    t.app().PanelFAQ->Open();
    ASSERT_EQ(table()->childCount(), 1);
    EXPECT_EQ(cell(0, "LblThuTu"), QStringLiteral("1"));
    EXPECT_EQ(cell(0, "LblTieuDe"), QStringLiteral("Only?"));
    EXPECT_EQ(t.find(QStringLiteral("PanelFAQ/Scroll"))->scroll(), 1.0);
}

TEST_F(PanelFAQScreen, AListThatCannotBeReadKeepsTheRowsShown) {
    t.http.ok(kPath, kThree);
    // Valid JSON of the wrong shape: an object where a list is expected.
    t.http.ok(kPath, R"({"id":1})");
    t.app().PanelFAQ->Open();
    // Hidden between the two opens, so the panel being invisible at the end shows that the failed
    // answer did not bring it up.
    t.app().PanelFAQ->Hide();
    t.app().PanelFAQ->Open();
    EXPECT_EQ(table()->childCount(), 3);
    EXPECT_FALSE(t.find(QStringLiteral("PanelFAQ"))->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.log.debugLines.isEmpty());
}

TEST_F(PanelFAQScreen, NullFieldsKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    // Two keys are capitalised and the id is a string, yet the item must still give a row. The
    // null question leaves an empty title.
    open(R"([{"ID":"7","Question":null,"answer":"A","extra":{"x":1}}])");
    ASSERT_EQ(table()->childCount(), 1);
    EXPECT_EQ(cell(0, "LblTieuDe"), QString());
    EXPECT_EQ(cell(0, "LblContent"), QStringLiteral("A"));
}

TEST_F(PanelFAQScreen, IsFetchedWithoutTheTokenEvenWhenLoggedIn) {
    t.logIn();
    // Holding the answer back keeps the request pending, which is why loading is expected to be
    // true.
    t.http.immediate = false;
    t.app().PanelFAQ->Open();
    EXPECT_TRUE(t.loading());
    const auto* sent = t.http.last(kPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->request.method, HttpMethod::Get);
    EXPECT_FALSE(sent->hasHeader(QStringLiteral("Authorization")));
    EXPECT_EQ(sent->header(QStringLiteral("X-localization")), QStringLiteral("en"));
}

TEST_F(PanelFAQScreen, BackReturnsToTheHomeTips) {
    open(kThree);
    // Cleared after the list was answered, so the request still pending at the end is the one for
    // the tips.
    t.http.immediate = false;
    t.find(QStringLiteral("PanelFAQ/BtnBack"))->tap();
    EXPECT_FALSE(t.find(QStringLiteral("PanelFAQ"))->visible());
    EXPECT_EQ(t.http.count(QStringLiteral("api/match/tiplimit")), 1);
    EXPECT_TRUE(t.loading());
}

TEST_F(PanelFAQScreen, DriverOperationsRunTheScreen) {
    t.http.ok(kPath, kThree);
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelFAQ.Open"), Json::array()));
    EXPECT_EQ(table()->childCount(), 3);
    // Init takes one argument that is itself a list, so the empty list is wrapped in the argument
    // array. It clears the three rows.
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelFAQ.Init"), Json::array({Json::array()})));
    EXPECT_EQ(table()->childCount(), 0);
}

namespace {
class PanelFAQOutcome : public ::testing::TestWithParam<OutcomeCase> {};
}  // namespace

TEST_P(PanelFAQOutcome, EndsInTheRightNoticeAndLeavesThePanelAlone) {
    const auto& c = GetParam();
    TestApp t;
    t.logIn();
    // Starts at 1 so that reading 0 after a logout proves the stored flag was cleared.
    t.prefs.setInt("IsLogin", 1);
    script(t.http, kPath, c.outcome);
    t.app().PanelFAQ->Open();
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.find(QStringLiteral("PanelFAQ"))->visible());
    EXPECT_EQ(t.popupShown(), c.noticeKey != nullptr);
    if (c.noticeKey) EXPECT_EQ(t.popupText(), t.T(c.noticeKey));
    EXPECT_EQ(t.app().IsLogin, !c.loggedOut);
    if (c.loggedOut) {
        EXPECT_TRUE(t.find(QStringLiteral("PanelLogin"))->visible());
        EXPECT_EQ(t.prefs.getInt("IsLogin"), 0);
    }
    // A non-null logLine asks for some log entry here; its text is not compared.
    if (c.logLine) EXPECT_FALSE(t.log.debugLines.isEmpty());
}

// Each row gives the name, the outcome, the notice key or null for no popup, whether the session
// ends, and the log expectation. Http204 is the row without a notice and Http401 the one that logs
// out.
INSTANTIATE_TEST_SUITE_P(PanelFAQ, PanelFAQOutcome,
                         ::testing::Values(OutcomeCase{"ServerFailureCode", Outcome::Refused99, "ServerFull", false, nullptr},
                                           OutcomeCase{"KnownRefusal", Outcome::Refused05, "EmaildFail", false, nullptr},
                                           OutcomeCase{"NoStatusCode", Outcome::NoCode, "ServerFull", false, nullptr},
                                           OutcomeCase{"Http500", Outcome::Http500, "ServerFull", false, nullptr},
                                           OutcomeCase{"Http418", Outcome::Http418, "ServerFull", false, nullptr},
                                           OutcomeCase{"Http204", Outcome::Http204, nullptr, false, nullptr},
                                           OutcomeCase{"Http401", Outcome::Http401, "SessionExpired", true, nullptr},
                                           OutcomeCase{"NotJson", Outcome::NotJson, "Unreadable", false, ""},
                                           OutcomeCase{"Error", Outcome::Error, "Disconnect", false, nullptr},
                                           OutcomeCase{"Aborted", Outcome::Aborted, "Disconnect", false, nullptr},
                                           OutcomeCase{"ConnectTimeout", Outcome::ConnectTimeout, "Disconnect", false, nullptr},
                                           OutcomeCase{"Timeout", Outcome::Timeout, "Disconnect", false, nullptr}),
                         caseName);
