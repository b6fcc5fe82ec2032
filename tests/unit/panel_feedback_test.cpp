/*
 * Follows the feedback form from typing, through the posted request, to the notice shown
 * afterwards. Tests type into the two inputs and send by the button or by SendFeedback, with the
 * answer either queued beforehand or held back so the request can be inspected. An empty input
 * must stop the send before any request, and typed text must survive leaving the form, a success
 * and a failure. The parameterized suites build their own app inside the test instead of using the
 * fixture.
 */
#include "support/panel_feedback.h"
#include "account/panel_setting.h"
#include "fakes/fake_platform.h"
#include "support_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::support_test;

namespace {

const QString kPath = QStringLiteral("api/user/feedback/postfeedback");

struct PanelFeedbackForm : ::testing::Test {
    TestApp t;
    PanelFeedback& form() { return *t.app().PanelFeedback; }
    void fill(const QString& email, const QString& contents) {
        t.find(QStringLiteral("PanelFeedback/InputEmail"))->type(email);
        t.find(QStringLiteral("PanelFeedback/InputFeedback"))->type(contents);
    }
    // Logging in first is what gives the later request its bearer token.
    void openLoggedIn() {
        t.logIn();
        form().Show();
    }
};

}  // namespace

TEST_F(PanelFeedbackForm, SetsTheFixedPlaceholdersEachTimeItIsShownInEitherLanguage) {
    // The order matters: the first pass runs in the starting language, and nothing switches back
    // once the second has chosen Vietnamese.
    for (bool vietnamese : {false, true}) {
        if (vietnamese) t.app().PanelSetting->TiengViet();
        // Both placeholders are overwritten, one with other text and one with nothing, so the
        // expected texts can only come from showing the form again.
        form().InputEmail->setPlaceholder(QStringLiteral("changed"));
        form().InputFeedback->setPlaceholder(QString());
        form().Hide();
        form().Show();
        EXPECT_EQ(form().InputEmail->placeholder(), QStringLiteral("Tài khoản email của bạn")) << vietnamese;
        EXPECT_EQ(form().InputFeedback->placeholder(), QStringLiteral("Nội dung")) << vietnamese;
    }
}

TEST_F(PanelFeedbackForm, KeepsWhatWasTypedWhenLeftAndShownAgain) {
    openLoggedIn();
    fill(QStringLiteral("me@example.test"), QStringLiteral("Ứng dụng rất tốt"));
    // Leaves the tips request unanswered, so the test looks just at what the back button does.
    t.http.immediate = false;
    t.find(QStringLiteral("PanelFeedback/BtnBack"))->tap();
    EXPECT_FALSE(t.find(QStringLiteral("PanelFeedback"))->visible());
    EXPECT_EQ(t.http.count(QStringLiteral("api/match/tiplimit")), 1) << "back goes to the home tips";
    form().Show();
    // Showing the form sets its placeholders again but must leave the typed text alone.
    EXPECT_EQ(form().InputEmail->text(), QStringLiteral("me@example.test"));
    EXPECT_EQ(form().InputFeedback->text(), QStringLiteral("Ứng dụng rất tốt"));
}

namespace {
// The name becomes part of the test name, so it may hold only letters, digits and underscores. The
// two texts are read as UTF-8.
struct EmptyCase {
    const char* name;
    const char* email;
    const char* contents;
};
class PanelFeedbackEmptyField : public ::testing::TestWithParam<EmptyCase> {};
}  // namespace

TEST_P(PanelFeedbackEmptyField, ShowsTheFixedNoticeAndSendsNothing) {
    TestApp t;
    t.logIn();
    // With this setting at 1 a real send records a SendFeedback event, so the empty event list
    // below shows that a stopped send records none.
    t.prefs.setInt("LoginFacebook", 1);
    t.app().PanelFeedback->Show();
    t.find(QStringLiteral("PanelFeedback/InputEmail"))->type(QString::fromUtf8(GetParam().email));
    t.find(QStringLiteral("PanelFeedback/InputFeedback"))->type(QString::fromUtf8(GetParam().contents));
    t.find(QStringLiteral("PanelFeedback/BtnSend"))->tap();
    EXPECT_TRUE(t.http.sent.empty());
    EXPECT_TRUE(t.popupShown());
    // Compared with a literal and not with a translated key: the text is Vietnamese although this
    // app was never switched to that language.
    EXPECT_EQ(t.popupText(), QStringLiteral("Email hoặc nội dung không được để trống"));
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.social.events.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PanelFeedback, PanelFeedbackEmptyField,
                         ::testing::Values(EmptyCase{"NoMessage", "me@example.test", ""}, EmptyCase{"NoAddress", "", "Hello"},
                                           EmptyCase{"Neither", "", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PanelFeedbackForm, SendsOnlyEmptinessChecksThroughAsTyped) {
    openLoggedIn();
    t.http.immediate = false;
    // Three spaces count as a message and are not trimmed, and an address without an at sign is
    // accepted. The form tests for emptiness, not for format.
    fill(QStringLiteral("not-an-address"), QStringLiteral("   "));
    form().SendFeedback();
    const auto* sent = t.http.last(kPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->field(QStringLiteral("email")), QStringLiteral("not-an-address"));
    EXPECT_EQ(sent->field(QStringLiteral("contents")), QStringLiteral("   "));
}

TEST_F(PanelFeedbackForm, PostsTheTwoFieldsInOrderWithTheStandardHeaders) {
    openLoggedIn();
    t.prefs.setInt("LoginFacebook", 1);
    t.http.immediate = false;
    // The equals sign, ampersand and plus have a meaning in form encoding, and the last words are
    // not ASCII. The request's fields must still hold the text unchanged.
    fill(QStringLiteral("me@example.test"), QStringLiteral("a=1&b=2 + ý kiến"));
    form().SendFeedback();
    EXPECT_TRUE(t.loading());
    const auto* sent = t.http.last(kPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->request.method, HttpMethod::Post);
    EXPECT_EQ(sent->request.url, t.http.base + kPath);
    // The whole list is compared, so an extra field or a swapped order fails as well as a wrong
    // value.
    const NameValues expected{{QStringLiteral("email"), QStringLiteral("me@example.test")},
                              {QStringLiteral("contents"), QStringLiteral("a=1&b=2 + ý kiến")}};
    EXPECT_EQ(sent->request.fields, expected);
    const NameValues headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer tok-42")},
                             {QStringLiteral("X-localization"), QStringLiteral("en")}};
    EXPECT_EQ(sent->request.headers, headers);
    // Exactly one event is expected, recorded although the answer is still held back.
    EXPECT_EQ(t.social.events, QStringList{QStringLiteral("SendFeedback")});
}

TEST_F(PanelFeedbackForm, InVietnameseLeavesTheLanguageHeaderOut) {
    openLoggedIn();
    t.app().PanelSetting->TiengViet();
    t.http.immediate = false;
    fill(QStringLiteral("me@example.test"), QStringLiteral("Xin chào"));
    form().SendFeedback();
    // The starting language sends "en" in this header; Vietnamese is expressed by having no such
    // header, not by another value.
    EXPECT_FALSE(t.http.last(kPath)->hasHeader(QStringLiteral("X-localization")));
}

TEST_F(PanelFeedbackForm, AMessageOverTheLimitGoesMultipartAndOneAtTheLimitDoesNot) {
    openLoggedIn();
    t.http.immediate = false;
    // The limit counts characters, not bytes: this letter takes two bytes in UTF-8, so 256 of them
    // make 512 bytes and must still go without multipart. One more letter tips the message over.
    for (int length : {256, 257}) {
        fill(QStringLiteral("me@example.test"), QString(length, QChar(u'ê')));
        form().SendFeedback();
        EXPECT_EQ(needsMultipart(t.http.last(kPath)->request.fields), length > 256) << length;
    }
}

TEST_F(PanelFeedbackForm, SuccessShowsTheServersTextAndKeepsTheFormAsItWas) {
    openLoggedIn();
    fill(QStringLiteral("me@example.test"), QStringLiteral("Great app"));
    // The inner quotes belong to the data, which is a JSON string. Its tags must reach the popup
    // as they are.
    t.http.ok(kPath, R"("<b>Cảm ơn</b> bạn!")");
    form().SendFeedback();
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), QStringLiteral("<b>Cảm ơn</b> bạn!"));
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.find(QStringLiteral("PanelFeedback"))->visible());
    EXPECT_EQ(form().InputEmail->text(), QStringLiteral("me@example.test"));
    EXPECT_EQ(form().InputFeedback->text(), QStringLiteral("Great app"));

    t.find(QStringLiteral("PanelPopup/BtnMain"))->tap();
    // The form is not filled again, so the same contents in the second request prove that a
    // success does not clear it.
    form().SendFeedback();
    ASSERT_EQ(t.http.count(kPath), 2);
    EXPECT_EQ(t.http.sent.back().field(QStringLiteral("contents")), QStringLiteral("Great app"));
}

TEST_F(PanelFeedbackForm, AnAnswerWithoutItsTextIsLoggedAndSaysItCouldNotBeRead) {
    openLoggedIn();
    fill(QStringLiteral("me@example.test"), QStringLiteral("Hi"));
    // The answer succeeds and its data is valid JSON, but there is no string in it to show.
    t.http.ok(kPath, "null");
    form().SendFeedback();
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(t.log.debugLines.isEmpty());
}

namespace {
class PanelFeedbackOutcome : public ::testing::TestWithParam<OutcomeCase> {};
}  // namespace

TEST_P(PanelFeedbackOutcome, EndsInTheRightNoticeAndLosesNothingTyped) {
    const auto& c = GetParam();
    TestApp t;
    t.logIn();
    // Set beforehand so that the logout case can show it dropping to 0.
    t.prefs.setInt("IsLogin", 1);
    t.app().PanelFeedback->Show();
    t.find(QStringLiteral("PanelFeedback/InputEmail"))->type(QStringLiteral("me@example.test"));
    t.find(QStringLiteral("PanelFeedback/InputFeedback"))->type(QStringLiteral("Bản nháp dài"));
    script(t.http, kPath, c.outcome);
    t.app().PanelFeedback->SendFeedback();

    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupShown(), c.noticeKey != nullptr);
    if (c.noticeKey) EXPECT_EQ(t.popupText(), t.T(c.noticeKey));
    EXPECT_EQ(t.app().IsLogin, !c.loggedOut);
    // A logout is the one outcome here that takes the form away; after the others it stays up for
    // another try. The inputs must keep their text in both cases, as the last two checks require.
    EXPECT_EQ(t.find(QStringLiteral("PanelFeedback"))->visible(), !c.loggedOut);
    if (c.loggedOut) EXPECT_EQ(t.prefs.getInt("IsLogin"), 0);
    // There are three levels: a text in logLine must match a whole log entry, an empty one asks
    // for some entry, and null demands that nothing was logged.
    if (c.logLine && *c.logLine)
        EXPECT_TRUE(t.log.debugLines.contains(QString::fromUtf8(c.logLine))) << t.log.debugLines.join('|').toStdString();
    else if (c.logLine) EXPECT_FALSE(t.log.debugLines.isEmpty());
    else EXPECT_TRUE(t.log.debugLines.isEmpty()) << t.log.debugLines.join('|').toStdString();
    EXPECT_EQ(t.find(QStringLiteral("PanelFeedback/InputEmail"))->text(), QStringLiteral("me@example.test"));
    EXPECT_EQ(t.find(QStringLiteral("PanelFeedback/InputFeedback"))->text(), QStringLiteral("Bản nháp dài"));
}

// The last four outcomes share the "Disconnect" notice, so the log line is what tells them apart.
// The one for Error holds a line break and must be found as a single entry, not as two.
INSTANTIATE_TEST_SUITE_P(
    PanelFeedback, PanelFeedbackOutcome,
    ::testing::Values(OutcomeCase{"ServerFailureCode", Outcome::Refused99, "ServerFull", false, nullptr},
                      OutcomeCase{"KnownRefusal", Outcome::Refused05, "EmaildFail", false, nullptr},
                      OutcomeCase{"NoStatusCode", Outcome::NoCode, "ServerFull", false, nullptr},
                      OutcomeCase{"Http500", Outcome::Http500, "ServerFull", false, nullptr},
                      OutcomeCase{"Http204", Outcome::Http204, nullptr, false, nullptr},
                      OutcomeCase{"Http401", Outcome::Http401, "SessionExpired", true, nullptr},
                      OutcomeCase{"NotJson", Outcome::NotJson, "Unreadable", false, ""},
                      OutcomeCase{"Error", Outcome::Error, "Disconnect", false,
                                  "Negotiation Request Finished with Error! Connection refused\nNo Exception"},
                      OutcomeCase{"Aborted", Outcome::Aborted, "Disconnect", false, "Negotiation Request Aborted!"},
                      OutcomeCase{"ConnectTimeout", Outcome::ConnectTimeout, "Disconnect", false,
                                  "Negotiation Request - Connection Timed Out!"},
                      OutcomeCase{"Timeout", Outcome::Timeout, "Disconnect", false,
                                  "Negotiation Request - Processing the request Timed Out!"}),
    caseName);
