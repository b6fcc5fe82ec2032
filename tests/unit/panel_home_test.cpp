/*
 * Tests the home list of tips and the version check that runs after it. Handing tips straight to
 * Init isolates how a row looks, while start() plays the longer path: the scripted tip list fills
 * the rows, the bonus popup may appear, and the version request follows. HomePanelClick runs that
 * visit again, which is how the tests count repeated requests. The clock and zone are fakes, so
 * shown times and the once-a-day rule can be fixed.
 */
#include "tips/panel_home.h"
#include "fakes/fake_platform.h"
#include "tips/item_tip.h"
#include "tips/tip_looks.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

// Builds a tip from the fields that decide its look and price; names and time stay the same for
// all tests. Without a bought value the tip counts as not bought.
TipHome tip(int64_t id, int isFee, std::optional<int32_t> bought = std::nullopt, int64_t price = 15000) {
    TipHome t;
    t.Id = id;
    t.IsFee = isFee;
    t.CustomerMatcheId = bought;
    t.Price = price;
    t.Name = "V-League";
    t.HomeTeam = "Hà Nội";
    t.GuestTeam = "Hải Phòng";
    t.EndTime = "2024-03-01 19:45:00";
    return t;
}

struct LookCase {
    const char* name;
    int isFee;
    // Three kinds matter: absent, zero or negative, and positive. Of these only a positive one can
    // unlock a paid tip.
    std::optional<int32_t> bought;
    bool loggedIn;
    int customerType;
    TipLook look;
};

class TipRowLook : public ::testing::TestWithParam<LookCase> {};

}  // namespace

TEST_P(TipRowLook, ShowsTheStateWithItsExactColour) {
    const auto& c = GetParam();
    TestApp t;
    // Logging in has to come before Init, because the look depends on the log-in state and the row
    // is read straight afterwards.
    if (c.loggedIn) t.logIn(42, "tok", c.customerType);
    t.app().PanelHome->Init(std::vector<TipHome>{tip(1, c.isFee, c.bought)});
    Widget* row = t.find("PanelHome/GridTip/0");
    // The colours are written out as numbers instead of being taken from the app, so a changed
    // colour there fails the test.
    const QColor expected = c.look == TipLook::Free       ? QColor(0, 151, 0)
                            : c.look == TipLook::Unlocked ? QColor(0, 115, 175)
                                                          : QColor(122, 3, 3);
    EXPECT_EQ(row->w("BgBtnNap")->color(), expected);
    EXPECT_EQ(colorToRgba(row->w("BgBtnNap")->color()), colorToRgba(expected));
    // Each label belongs to a different look, so these three checks together also prove that no
    // two labels show at once.
    EXPECT_EQ(row->w("lblTien")->visible(), c.look == TipLook::Priced);
    EXPECT_EQ(row->w("SeeLabel")->visible(), c.look == TipLook::Unlocked);
    EXPECT_EQ(row->w("FreeLabel")->visible(), c.look == TipLook::Free);
}

// The rows give the order of the rules. A fee of 0 is free whatever else holds. Otherwise a
// logged-in user sees the tip unlocked with a positive bought value or with customer type 1.
// Everything else shows the price, including a bought tip seen while logged out.
INSTANTIATE_TEST_SUITE_P(Looks, TipRowLook,
                         ::testing::Values(LookCase{"FreeLoggedOut", 0, std::nullopt, false, 0, TipLook::Free},
                                           LookCase{"FreeEvenWhenBought", 0, 5, true, 1, TipLook::Free},
                                           LookCase{"PaidNotBought", 1, std::nullopt, true, 0, TipLook::Priced},
                                           LookCase{"PaidBoughtZero", 1, 0, true, 0, TipLook::Priced},
                                           LookCase{"PaidBoughtNegative", 1, -3, true, 0, TipLook::Priced},
                                           LookCase{"BoughtButLoggedOut", 1, 5, false, 0, TipLook::Priced},
                                           LookCase{"BoughtLoggedIn", 1, 5, true, 0, TipLook::Unlocked},
                                           LookCase{"CustomerTypeOpensAll", 2, std::nullopt, true, 1, TipLook::Unlocked},
                                           LookCase{"CustomerTypeNeedsLogIn", 1, std::nullopt, false, 1, TipLook::Priced}),
                         [](const auto& info) { return info.param.name; });

TEST(PanelHome, InitReplacesTheWholeList) {
    TestApp t;
    t.app().PanelHome->Init(std::vector<TipHome>{tip(1, 0), tip(2, 1), tip(3, 1)});
    const int before = t.find("PanelHome/GridTip")->layoutRevision();
    t.app().PanelHome->Init(std::vector<TipHome>{tip(9, 1)});
    Widget* grid = t.find("PanelHome/GridTip");
    ASSERT_EQ(t.app().PanelHome->rowCount(), 1);
    EXPECT_EQ(t.app().PanelHome->row(0)->TipHome->Id, 9);
    // Three rows go and one comes, yet the grid is laid out once for the whole change, not once
    // per row.
    EXPECT_EQ(grid->layoutRevision(), before + 1) << "one re-layout per Init";

    t.app().PanelHome->Init(std::vector<TipHome>{});
    EXPECT_EQ(t.app().PanelHome->rowCount(), 0);
    // Puts a row back, so that the absent list has something to clear.
    t.app().PanelHome->Init(std::vector<TipHome>{tip(1, 0)});
    const int revision = grid->layoutRevision();
    t.app().PanelHome->Init(std::nullopt);
    EXPECT_EQ(t.app().PanelHome->rowCount(), 0);
    EXPECT_EQ(grid->layoutRevision(), revision) << "an absent list is not laid out";
}

TEST(PanelHome, RowShowsLeagueTeamsPriceAndLocalTime) {
    TestApp t;
    // One hour east of UTC. The server's 19:45 carries no zone and is read as UTC+7, which is
    // 12:45 UTC and so 13:45 in the row.
    t.time.setZone(QTimeZone(3600));
    t.app().PanelHome->Init(std::vector<TipHome>{tip(1, 1, std::nullopt, 1234567)});
    Widget* row = t.find("PanelHome/GridTip/0");
    EXPECT_EQ(row->w("lblTenGiai")->text(), QStringLiteral("V-League"));
    EXPECT_EQ(row->w("lblTeam1")->text(), QStringLiteral("Hà Nội"));
    EXPECT_EQ(row->w("lblTeam2")->text(), QStringLiteral("Hải Phòng"));
    EXPECT_EQ(row->w("lblTime")->text(), QStringLiteral("13:45 01/03"));
    EXPECT_EQ(row->w("lblTien")->text(), QStringLiteral("1,234,567"));
}

TEST(PanelHome, HomeAnswerShowsTheBonusPopupOnceAndThenChecksTheVersion) {
    TestApp t;
    // Both answers are queued before start(), which sends the requests itself.
    t.http.ok("api/match/tiplimit", "[" + tipJson(1, 0, 0) + "," + tipJson(2, 1, 5000) + "]");
    t.http.ok("api/app/getversion", R"({"version":""})");
    // A one-shot flag: showing the popup clears it, so the second visit to the home panel ends
    // with the popup hidden.
    t.app().PanelQuaTang->IsActive = true;
    t.start();
    EXPECT_EQ(t.app().PanelHome->rowCount(), 2);
    EXPECT_TRUE(t.find("PanelQuaTang")->visible());
    EXPECT_FALSE(t.app().PanelQuaTang->IsActive);
    EXPECT_EQ(t.http.count("api/app/getversion"), 1);
    t.app().HomePanelClick();
    EXPECT_FALSE(t.find("PanelQuaTang")->visible());
}

TEST(PanelHome, TappingAPricedRowWhileLoggedOutAsksToLogInAndSendsNothing) {
    TestApp t;
    t.app().PanelHome->Init(std::vector<TipHome>{tip(1, 1)});
    t.find("PanelHome/GridTip/0/BtnMuaTip")->tap();
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_TRUE(t.http.sent.empty());
    // The tap stops at the prompt before any analytics event is recorded.
    EXPECT_TRUE(t.social.events.isEmpty());
}

TEST(VersionCheck, PromptsAtMostOncePerCalendarDay) {
    TestApp t;
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":"9.9.9","link_download":"https://example.test/new.apk"})");
    t.start();
    EXPECT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("updateversion"));
    // The value stored is the day of the month, here 1, without month or year.
    EXPECT_EQ(t.prefs.getInt("update"), 1);
    t.find("PanelThongBaoLogin/BtnMain")->tap();
    EXPECT_EQ(t.device.opened, QStringList{"https://example.test/new.apk"});

    t.app().HomePanelClick();
    EXPECT_EQ(t.http.count("api/app/getversion"), 1) << "same day: no second request";
    // On 1 April the day number equals the stored 1, so the check is skipped; on 2 April it
    // differs and a second request goes out.
    t.time.setNow(QDateTime(QDate(2024, 4, 1), QTime(9, 0), QTimeZone::utc()));
    t.app().HomePanelClick();
    EXPECT_EQ(t.http.count("api/app/getversion"), 1) << "the same day number next month counts as prompted";
    t.time.setNow(QDateTime(QDate(2024, 4, 2), QTime(9, 0), QTimeZone::utc()));
    t.app().HomePanelClick();
    EXPECT_EQ(t.http.count("api/app/getversion"), 2);
}

// With no prompt there is no stored day, so the next visit on the same day sends the request
// again.
TEST(VersionCheck, AContainedVersionStoresNothingAndAsksAgain) {
    TestApp t;
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":"1.0.0","link_download":"x"})");
    t.start();
    EXPECT_FALSE(t.loginNoticeShown());
    EXPECT_FALSE(t.prefs.has("update"));
    t.app().HomePanelClick();
    EXPECT_EQ(t.http.count("api/app/getversion"), 2);
}

TEST(VersionCheck, FailuresAreIgnoredSilently) {
    for (int status : {401, 500, 204}) {
        // A new app per status keeps one failure from influencing the next.
        TestApp t;
        t.http.ok("api/match/tiplimit", "[]");
        t.http.answer("api/app/getversion", status, "");
        t.start();
        EXPECT_FALSE(t.popupShown()) << status;
        // A 401 on this request must not bring up the log-in panel, unlike a 401 on the support
        // contacts.
        EXPECT_FALSE(t.find("PanelLogin")->visible()) << status;
        EXPECT_TRUE(t.find("PanelHome")->visible()) << status;
    }
}

TEST(VersionCheck, AnEmptyDownloadLinkOnlyHidesThePrompt) {
    TestApp t;
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":"2.0","link_download":""})");
    t.start();
    // The button is tapped although there is nothing to open: the prompt still has to close.
    t.find("PanelThongBaoLogin/BtnMain")->tap();
    EXPECT_TRUE(t.device.opened.isEmpty());
    EXPECT_FALSE(t.loginNoticeShown());
}
