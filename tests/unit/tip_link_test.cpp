// Links that open a tip from outside the app: which links are a tip's, and what opening one does.
#include "tips/tip_link.h"
#include "core/panel_popup.h"
#include "tip_rows.h"
#include "tips/kickoff_reminders.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::test;

namespace {

// One link and what parsing it should give; an empty `id` means the link is refused. `name`
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct LinkCase {
    const char* name;
    const char* link;
    std::optional<int64_t> id;
};

class TipLinkParse : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

TEST_P(TipLinkParse, ReadsATipsLinkAndNothingElse) {
    const auto& c = GetParam();
    // Compares the optionals themselves, so a refused link and a wrong id both fail, and a refusal
    // cannot be mistaken for an id of 0.
    EXPECT_EQ(parseTipLink(QString::fromUtf8(c.link)), c.id) << c.link;
}

// The scheme and host match in any case, while the id must be plain ASCII digits with nothing
// before or after them. Leading zeros are dropped, so 007 gives 7. The largest 64-bit value is
// accepted and the next number up is refused instead of wrapping round, and 0 is not an id.
INSTANTIATE_TEST_SUITE_P(
    Links, TipLinkParse,
    ::testing::Values(
        LinkCase{"Plain", "matchday://tip/3001", 3001}, LinkCase{"One", "matchday://tip/1", 1},
        LinkCase{"LeadingZeros", "matchday://tip/007", 7}, LinkCase{"SchemeAndHostInCapitals", "MatchDay://TIP/42", 42},
        LinkCase{"LargestId", "matchday://tip/9223372036854775807", 9223372036854775807},
        LinkCase{"PastTheLargestId", "matchday://tip/9223372036854775808", std::nullopt},
        LinkCase{"Zero", "matchday://tip/0", std::nullopt}, LinkCase{"Negative", "matchday://tip/-5", std::nullopt},
        LinkCase{"Plus", "matchday://tip/+5", std::nullopt}, LinkCase{"NoId", "matchday://tip/", std::nullopt},
        LinkCase{"NoSlash", "matchday://tip", std::nullopt}, LinkCase{"Letters", "matchday://tip/12a", std::nullopt},
        LinkCase{"Hex", "matchday://tip/0x1F", std::nullopt}, LinkCase{"Decimals", "matchday://tip/1.5", std::nullopt},
        LinkCase{"Space", "matchday://tip/ 5", std::nullopt}, LinkCase{"TrailingSlash", "matchday://tip/5/", std::nullopt},
        LinkCase{"FurtherPath", "matchday://tip/5/pay", std::nullopt}, LinkCase{"Query", "matchday://tip/5?pay=1", std::nullopt},
        LinkCase{"Fragment", "matchday://tip/5#x", std::nullopt},
        LinkCase{"ArabicIndicDigits", "matchday://tip/\xd9\xa5", std::nullopt},
        LinkCase{"OtherHost", "matchday://chat/5", std::nullopt}, LinkCase{"OtherScheme", "https://tip/5", std::nullopt},
        LinkCase{"SchemeAsPath", "matchday:tip/5", std::nullopt}, LinkCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TipLink, ATipsLinkReadsBackAsItsId) {
    // Writing and parsing are checked against each other at both ends of the range. The fixed text
    // on the next line is needed as well, since two functions that were wrong in the same way
    // would still agree.
    for (int64_t id : {int64_t(1), int64_t(3001), std::numeric_limits<int64_t>::max()}) EXPECT_EQ(parseTipLink(tipLink(id)), id);
    EXPECT_EQ(tipLink(3001), QStringLiteral("matchday://tip/3001"));
}

// ---------------------------------------------------------------------------------------------
// Opening a link goes through the unlock flow's view request, so that flow's rules hold.

namespace {

// The id is written out again in the two paths below and in the links of the tests. Changing it
// means changing them all, or the scripted answers will no longer match the requests.
constexpr int64_t kTipId = 3001;
const QString kViewPath = QStringLiteral("api/match/gettip/3001");
const QString kPayPath = QStringLiteral("api/user/payformatch/3001");

// A logged-in user with the profile request already answered, because opening a tip also refreshes
// the balance and an unanswered refresh could add a notice of its own.
struct LinkFixture {
    LinkFixture() {
        t.logIn();
        t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":985000})");
    }
    bool detailShown() const { return t.find(QStringLiteral("PanelTip"))->visible(); }
    TestApp t;
};

}  // namespace

// No row is made here, so the flow has only the id from the link to work with.
TEST(OpenLink, ATipNoListShowsOpensThroughTheViewRequestAndConfirmsBeforePaying) {
    LinkFixture f;
    TestApp& t = f.t;
    // Code "12" without data means the tip has to be paid for: the view request ends in a
    // confirmation, and the pay request waits for the button.
    t.http.ok(kViewPath, "null", "12");
    t.http.ok(kPayPath, detailJson(int32_t(kTipId)));
    t.app().OpenLink(QStringLiteral("matchday://tip/3001"));
    ASSERT_EQ(t.http.count(kViewPath), 1);
    EXPECT_EQ(t.http.count(kPayPath), 0) << "nothing is paid before the user agrees";
    ASSERT_TRUE(t.loginNoticeShown());
    // With no row there is no known price, so the text without a price is expected.
    EXPECT_EQ(t.loginNoticeText(), t.T("ConfirmTextNoPrice"));
    t.app().LoginNotice()->BtnMain->click();
    EXPECT_EQ(t.http.count(kPayPath), 1);
    EXPECT_TRUE(f.detailShown());
    EXPECT_TRUE(t.app().offline().keptTip(kTipId)) << "a tip paid for is kept as bought";
}

TEST(OpenLink, ATipTheHomeListShowsOpensAsItsRowWithThePrice) {
    LinkFixture f;
    TestApp& t = f.t;
    // The row is put on the home screen before the link is opened, since the link is matched to a
    // row already listed with the same id. That row supplies the 15000 shown as "15,000".
    RowUnderTest row = makeRow(t, RowKind::Home, kTipId, 15000);
    t.http.ok(kViewPath, "null", "12");
    t.http.ok(kPayPath, detailJson(int32_t(kTipId)));
    t.app().OpenLink(QStringLiteral("matchday://tip/3001"));
    ASSERT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("ConfirmText").replace(QStringLiteral("{0}"), QStringLiteral("15,000")));
    t.app().LoginNotice()->BtnMain->click();
    EXPECT_TRUE(f.detailShown());
    EXPECT_TRUE(row.widgets()->find(QStringLiteral("SeeLabel"))->visible()) << "the row took its unlocked look";
}

TEST(OpenLink, AFreeTipOpensAtOnce) {
    LinkFixture f;
    // The view answers with the content itself and the default success code, so there is nothing
    // to confirm and no pay answer is scripted.
    f.t.http.ok(kViewPath, detailJson(int32_t(kTipId)));
    f.t.app().OpenLink(QStringLiteral("matchday://tip/3001"));
    EXPECT_TRUE(f.detailShown());
    EXPECT_FALSE(f.t.loginNoticeShown());
}

TEST(OpenLink, LoggedOutAsksToLogInAndSendsNothing) {
    LinkFixture f;
    // Both the flag and the user record are cleared, so no part of the app still sees the user of
    // the fixture.
    f.t.app().IsLogin = false;
    f.t.app().UserInfo.reset();
    f.t.app().OpenLink(QStringLiteral("matchday://tip/3001"));
    EXPECT_TRUE(f.t.http.sent.empty());
    EXPECT_TRUE(f.t.loginNoticeShown());
    EXPECT_EQ(f.t.loginNoticeText(), f.t.T("NeedLogin"));
}

TEST(OpenLink, AnyOtherLinkIsRefusedWithANoticeAndOpensNothing) {
    // Each link gets a new fixture, so a popup left by one refused link cannot make the next one
    // pass.
    for (const char* link : {"matchday://tip/0", "matchday://tip/abc", "https://example.org/", "matchday://tip/5/pay"}) {
        LinkFixture f;
        f.t.app().OpenLink(QString::fromUtf8(link));
        EXPECT_TRUE(f.t.http.sent.empty()) << link;
        EXPECT_FALSE(f.detailShown()) << link;
        EXPECT_FALSE(f.t.loginNoticeShown()) << link;
        ASSERT_TRUE(f.t.popupShown()) << link;
        EXPECT_EQ(f.t.popupText(), f.t.T("LinkRefused")) << link;
        // The comparison above would also hold if the lookup gave back the id itself on both
        // sides; this makes sure a real text exists.
        EXPECT_NE(f.t.T("LinkRefused"), QStringLiteral("LinkRefused")) << "the text id has a text";
    }
}

TEST(OpenLink, AKickOffReminderCarriesTheTipsLinkAndItsTapOpensIt) {
    // The notification's key is the link itself, so a tap can be handled with nothing stored
    // beside it: parsing the key gives the tip's id.
    EXPECT_EQ(KickoffReminders::keyOf(kTipId), QStringLiteral("matchday://tip/3001"));
    LinkFixture f;
    TestApp& t = f.t;
    // A tip the device no longer keeps: the tap opens it as its link does.
    t.http.ok(kViewPath, detailJson(int32_t(kTipId)));
    // Nothing was opened or kept beforehand, so the single view request counted below must come
    // from this tap.
    t.notifications.tap(KickoffReminders::keyOf(kTipId));
    EXPECT_EQ(t.http.count(kViewPath), 1);
    EXPECT_TRUE(f.detailShown());
}
