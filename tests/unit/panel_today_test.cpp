/*
 * Drives the today screen from a JSON object of tip groups to headers, rows, colours and layout
 * timing. decodeTodayGroups turns the text into key and list pairs in the order sent, and
 * PanelToday::Init builds one header for each group that has tips, with the rows under it. Some
 * rows and layouts come later through timers, so tests move the fake clock t.time by hand and look
 * just before and at the due moment. A further Init replaces the earlier groups together with
 * their waiting work.
 */
#include "fakes/fake_platform.h"
#include "tip_rows.h"
#include "tips/panel_main.h"
#include "tips/tip_looks.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::test;

namespace {

// Returns one "key":[...] member without outer braces, so callers join several with commas and add
// the braces themselves. No tips gives "key":[]. The key is not escaped, so it must hold no quotes
// or backslashes.
std::string group(const std::string& key, const std::vector<std::string>& tips) {
    std::string out = "\"" + key + "\":[";
    for (size_t i = 0; i < tips.size(); ++i) out += (i ? "," : "") + tips[i];
    return out + "]";
}

// Ids run from firstId to firstId + n - 1. When callers space the first ids of their groups far
// enough apart, an id tells both the group and the place of a row.
std::vector<std::string> tipsOf(const std::string& league, int n, int64_t firstId) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(todayTipJson(firstId + i, league));
    return out;
}

class TodayFixture : public ::testing::Test {
protected:
    PanelToday& today() { return *t.app().PanelToday; }
    // Takes a whole JSON object, braces included. Going through the decoder keeps the groups in
    // the order of the text, and a wrong shape throws before the screen is touched.
    void init(const std::string& dataObject) { today().Init(decodeTodayGroups(Json::parse(dataObject))); }
    Widget* table() { return today().tableToday; }
    TestApp t;
};

TEST_F(TodayFixture, GroupsFollowTheServersKeyOrderAndShowTheFirstTipsLeague) {
    // Keys that sort differently from the order sent, and league names unlike the keys.
    init("{" + group("z-key", tipsOf("Serie A", 2, 10)) + "," + group("a-key", tipsOf("Bundesliga", 1, 20)) + "," +
         group("m-key", tipsOf("Ligue 1", 3, 30)) + "}");
    ASSERT_EQ(table()->childCount(), 3);
    const char* leagues[] = {"Serie A", "Bundesliga", "Ligue 1"};
    const int sizes[] = {2, 1, 3};
    for (int g = 0; g < 3; ++g) {
        BangDauItem* header = today().header(g);
        EXPECT_EQ(header->lbltengiai->text(), QString::fromLatin1(leagues[g]));
        ASSERT_EQ(header->rowCount(), sizes[g]);
        EXPECT_TRUE(table()->childAt(g)->visible());
        EXPECT_EQ(table()->childAt(g)->dragTarget(), today().Scroll);
    }
    // Rows keep the order of their list.
    EXPECT_EQ(today().header(2)->row(0)->TodayTip->Id, 30);
    // The ids of this group start at 30, so its last row, index 2, must be 32.
    EXPECT_EQ(today().header(2)->row(2)->TodayTip->Id, 32);
}

// A long list: the groups holding the first rows are built with it, the rest a moment later, in
// the same order and colours as if built at once.
TEST_F(TodayFixture, RowsFarDownTheListAreBuiltAfterTheFirstOnesInOrder) {
    constexpr int perGroup = 10, groups = 5;
    // Guards the premise of the test: 50 rows against 24 + 10 = 34. If kFirstRows grew too far,
    // the test would stop here and not go on with no group waiting.
    ASSERT_GT(groups * perGroup, PanelToday::kFirstRows + perGroup);  // some groups wait
    std::string data = "{";
    for (int g = 0; g < groups; ++g)
        data += (g ? "," : "") + group("k" + std::to_string(g), tipsOf("L" + std::to_string(g), perGroup, 100 * g));
    init(data + "}");
    ASSERT_EQ(table()->childCount(), groups);
    // Whole groups until at least 24 rows: the groups starting at rows 0, 10 and 20 come at once.
    static_assert(PanelToday::kFirstRows == 24, "the rows built at once below are those of 24 first rows");
    // A group is not split at row 24, so 30 rows come at once. The last two groups start at rows
    // 30 and 40 and have just their headers for now.
    const int builtAtOnce[groups] = {10, 10, 10, 0, 0};
    for (int g = 0; g < groups; ++g) {
        EXPECT_EQ(today().header(g)->lbltengiai->text(), QStringLiteral("L%1").arg(g)) << g;
        EXPECT_EQ(today().header(g)->rowCount(), builtAtOnce[g]) << g;
    }
    EXPECT_TRUE(today().rowsPending());
    // A group folded before its rows came stays folded.
    today().header(groups - 1)->OnClick();
    // One millisecond short of the delay nothing has come yet; the next one brings the rows of
    // both waiting groups together.
    t.time.advance(PanelToday::kLaterRowsMs - 1);
    EXPECT_EQ(today().header(groups - 1)->rowCount(), 0);
    t.time.advance(1);
    EXPECT_FALSE(today().rowsPending());
    for (int g = 0; g < groups; ++g) {
        BangDauItem* header = today().header(g);
        ASSERT_EQ(header->rowCount(), perGroup) << g;
        for (int i = 0; i < perGroup; ++i) {
            EXPECT_EQ(header->row(i)->TodayTip->Id, 100 * g + i) << g << "/" << i;
            EXPECT_EQ(header->row(i)->widgets()->find(QStringLiteral("sprBg"))->color(),
                      i % 2 == 0 ? today().ColorChan : today().ColorLe);
        }
    }
    // The folded group now has its 10 rows but its grid stays hidden. Group 0 shows that the late
    // rows did not fold a group that was open.
    EXPECT_FALSE(today().header(groups - 1)->gridToday->visible());
    EXPECT_TRUE(today().header(0)->gridToday->visible());
}

// A new list while rows of the old one wait: the old rows never come, the new list's come once.
TEST_F(TodayFixture, ANewListDropsTheRowsStillWaitingOfTheOldOne) {
    std::string data = "{";
    // With 20 rows each, the groups starting at rows 0 and 20 are built at once, and those
    // starting at 40 and 60 wait.
    for (int g = 0; g < 4; ++g) data += (g ? "," : "") + group("k" + std::to_string(g), tipsOf("Old", 20, 100 * g));
    init(data + "}");
    ASSERT_TRUE(today().rowsPending());
    // Replacing the list halfway through the wait sets the two due times apart: the old one falls
    // at kLaterRowsMs, the new one half a wait after that.
    t.time.advance(PanelToday::kLaterRowsMs / 2);
    // The 30 rows of A already pass 24, so B starts with a header and no rows.
    init("{" + group("A", tipsOf("New", 30, 1)) + "," + group("B", tipsOf("New", 20, 50)) + "}");
    ASSERT_EQ(table()->childCount(), 2);
    EXPECT_EQ(today().header(1)->rowCount(), 0);
    t.time.advance(PanelToday::kLaterRowsMs / 2);  // the old list's wait is over: nothing comes
    EXPECT_EQ(today().header(1)->rowCount(), 0);
    // Runs past the due time of the new list. A count of 20 in B, not 40, shows that its rows were
    // added once.
    t.time.advance(PanelToday::kLaterRowsMs);
    ASSERT_EQ(table()->childCount(), 2);
    EXPECT_EQ(today().header(0)->rowCount(), 30);
    ASSERT_EQ(today().header(1)->rowCount(), 20);
    EXPECT_EQ(today().header(1)->row(0)->TodayTip->Id, 50);
    // An empty list leaves nothing waiting.
    init("{" + group("A", tipsOf("X", 30, 1)) + "," + group("B", tipsOf("X", 1, 90)) + "}");
    ASSERT_TRUE(today().rowsPending());
    // Init with no map has to cancel the wait as well as clear the table; otherwise the clock step
    // below could add rows to an empty screen.
    today().Init(std::nullopt);
    EXPECT_FALSE(today().rowsPending());
    t.time.advance(PanelToday::kLaterRowsMs);
    EXPECT_EQ(table()->childCount(), 0);
}

TEST_F(TodayFixture, EmptyAndNullGroupsLeaveNoHeader) {
    // B is an empty list and C is null. Both count as having no tips, so D moves up to header 1
    // and no gap is left.
    init("{" + group("A", tipsOf("A", 1, 1)) + "," + group("B", {}) + ",\"C\":null," + group("D", tipsOf("D", 2, 5)) + "}");
    ASSERT_EQ(table()->childCount(), 2);
    EXPECT_EQ(today().header(0)->lbltengiai->text(), QStringLiteral("A"));
    EXPECT_EQ(today().header(1)->lbltengiai->text(), QStringLiteral("D"));
}

TEST_F(TodayFixture, RowColoursAlternateWithinEachGroup) {
    // Odd-sized groups first, so colours counted across groups would go wrong.
    init("{" + group("A", tipsOf("A", 3, 1)) + "," + group("B", tipsOf("B", 1, 10)) + "," + group("C", tipsOf("C", 4, 20)) + "}");
    // With equal colours the checks below would pass whatever the rule, so the two must differ
    // first.
    ASSERT_NE(today().ColorChan, today().ColorLe);
    for (int g = 0; g < table()->childCount(); ++g) {
        BangDauItem* header = today().header(g);
        for (int i = 0; i < header->rowCount(); ++i) {
            // Counted across groups, the only row of B would have index 3 and the odd colour;
            // counted within its group it has index 0 and the even one.
            EXPECT_EQ(header->row(i)->widgets()->find(QStringLiteral("sprBg"))->color(),
                      i % 2 == 0 ? today().ColorChan : today().ColorLe)
                << "group " << g << " row " << i;
        }
    }
}

TEST_F(TodayFixture, RebuildReplacesEveryGroupAndAbsentMapEmptiesTheScreen) {
    init("{" + group("A", tipsOf("A", 2, 1)) + "," + group("B", tipsOf("B", 2, 3)) + "}");
    init("{" + group("C", tipsOf("C", 1, 9)) + "}");
    ASSERT_EQ(table()->childCount(), 1);
    EXPECT_EQ(today().header(0)->lbltengiai->text(), QStringLiteral("C"));
    // Id 2 goes with ThoiGianToggle on and GiaiDauToggle off. The toggles must follow it even when
    // there is nothing to list.
    today().Id = 2;
    today().Init(std::nullopt);
    EXPECT_EQ(table()->childCount(), 0);
    EXPECT_FALSE(today().GiaiDauToggle->isOn());
    EXPECT_TRUE(today().ThoiGianToggle->isOn());
}

TEST_F(TodayFixture, RowShowsTeamsOddsPriceAndTint) {
    init(R"({"A":[)" + todayTipJson(7, "League", "1", 1234567) + "]}");
    TodayTipItem* row = today().header(0)->row(0);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblHome"))->text(), QStringLiteral("Home 7"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblGuess"))->text(), QStringLiteral("Guest 7"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblRateHome"))->text(), QStringLiteral("0.92"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblChap"))->text(), QStringLiteral("1/4 : 0"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblRateGuess"))->text(), QStringLiteral("0.98"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblTien"))->text(), QStringLiteral("1,234,567"));
    const auto rowWidget = row->widgets();
    EXPECT_EQ(rowWidget->color(), QColor(102, 102, 102, 255));
}

TEST_F(TodayFixture, OddsSentAsNumbersAreShownAsSent) {
    // The two prizes are JSON numbers here, not text. The labels must show 0.9 and 1.05 without
    // padding or rounding them to a fixed number of decimals.
    init(R"({"A":[{"id":1,"name":"L","prize_home":0.9,"handicap":"0","prize_away":1.05,"is_fee":0}]})");
    TodayTipItem* row = today().header(0)->row(0);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblRateHome"))->text(), QStringLiteral("0.9"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblRateGuess"))->text(), QStringLiteral("1.05"));
}

// ---------------------------------------------------------------------------------------------

struct KickOffCase {
    const char* name;
    // Kick-off as the server sends it: local time at UTC+7, with no offset in the text.
    const char* server;
    int offsetHours;
    // Expected label texts, in the zone of the device. Both stay empty when the server text cannot
    // be read.
    const char* time;
    const char* day;
};

class TodayKickOff : public ::testing::TestWithParam<KickOffCase> {};

TEST_P(TodayKickOff, TimeAndDayAreInTheDevicesZone) {
    const auto& c = GetParam();
    TestApp t;
    // The zone is set before Init, so the rows are built with it. QTimeZone takes seconds east of
    // UTC, hence the 3600 per hour.
    t.time.setZone(QTimeZone(c.offsetHours * 3600));
    t.app().PanelToday->Init(decodeTodayGroups(Json::parse(R"({"A":[)" + todayTipJson(1, "L", "0", 0, "null", c.server) + "]}")));
    TodayTipItem* row = t.app().PanelToday->header(0)->row(0);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblTime"))->text(), QString::fromLatin1(c.time));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblDay"))->text(), QString::fromLatin1(c.day));
}

// 00:30 on 2 March at UTC+7 is 17:30 UTC on 1 March, so a device at UTC+1 shows 18:30 and 01/03.
// The day must therefore be taken after the shift, or that case would read 02/03. In the other
// direction, 21:00 at UTC+7 is 23:00 at UTC+9, still on 31/12.
INSTANTIATE_TEST_SUITE_P(Zones, TodayKickOff,
                         ::testing::Values(KickOffCase{"PastMidnightInUtcPlus1", "2025-03-02 00:30:00", 1, "18:30", "01/03"},
                                           KickOffCase{"ServerZone", "2025-03-02 00:30:00", 7, "00:30", "02/03"},
                                           KickOffCase{"Utc", "2025-03-01 19:45:00", 0, "12:45", "01/03"},
                                           KickOffCase{"AheadOfTheServer", "2025-12-31 21:00:00", 9, "23:00", "31/12"},
                                           KickOffCase{"Unreadable", "soon", 0, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    const char* isFee;
    const char* customerMatche;
    bool loggedIn;
    int customerType;
    TipLook look;
};

class TodayLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(TodayLook, ButtonFollowsTheHomeRowsRule) {
    const auto& c = GetParam();
    TestApp t;
    if (c.loggedIn) t.logIn(42, "tok", c.customerType);
    t.app().PanelToday->Init(
        decodeTodayGroups(Json::parse(R"({"A":[)" + todayTipJson(1, "L", c.isFee, 5000, c.customerMatche) + "]}")));
    TodayTipItem* row = t.app().PanelToday->header(0)->row(0);
    // Each of the three labels is compared with the one expected look, so two labels shown
    // together fail as surely as a wrong one.
    EXPECT_EQ(row->widgets()->find(QStringLiteral("FreeLabel"))->visible(), c.look == TipLook::Free);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("SeeLabel"))->visible(), c.look == TipLook::Unlocked);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblTien"))->visible(), c.look == TipLook::Priced);
    const QColor expected = c.look == TipLook::Free ? kFreeColor : c.look == TipLook::Unlocked ? kUnlockedColor : kPricedColor;
    EXPECT_EQ(row->widgets()->find(QStringLiteral("BgBtnNap"))->color(), expected);
}

// A fee of 0 gives the free look first, even to a logged-in buyer. A paid tip needs a login before
// its purchase id counts, and the id must be above 0: 5 unlocks, while 0 and -3 do not. The last
// case unlocks through customer type 1 with no purchase, and its fee of 2 is treated as paid too.
INSTANTIATE_TEST_SUITE_P(States, TodayLook,
                         ::testing::Values(LookCase{"FreeLoggedOut", "0", "null", false, 0, TipLook::Free},
                                           LookCase{"FreeBoughtLoggedIn", "0", "5", true, 1, TipLook::Free},
                                           LookCase{"PaidLoggedOut", "1", "5", false, 0, TipLook::Priced},
                                           LookCase{"PaidBought", "1", "5", true, 0, TipLook::Unlocked},
                                           LookCase{"PaidNotBought", "1", "0", true, 0, TipLook::Priced},
                                           LookCase{"PaidNegativeId", "1", "-3", true, 0, TipLook::Priced},
                                           LookCase{"PaidOpenAccount", "2", "null", true, 1, TipLook::Unlocked}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Folding a group, and the re-layouts that follow.

class TodayHeader : public TodayFixture {
protected:
    // Lets the timers of Init run out before reading the layout revision, so the tests count only
    // the layouts they cause themselves. Read earlier, the number would miss the layout Init
    // leaves for later.
    void SetUp() override {
        init("{" + group("A", tipsOf("A", 2, 1)) + "," + group("B", tipsOf("B", 2, 3)) + "}");
        t.time.advance(1000);  // the first layout and the unfold animations of Init are over
        revision = table()->layoutRevision();
    }
    int revision = 0;
};

TEST_F(TodayHeader, StartsExpandedAndEachTapFlipsTheArrow) {
    BangDauItem* header = today().header(0);
    EXPECT_TRUE(header->expanded());
    EXPECT_EQ(header->spriteMuiten->sprite(), QStringLiteral("muitenxuong"));
    EXPECT_TRUE(header->gridToday->visible());
    // The first flip is a tap on the button found by its path, which proves that the button is
    // wired to the header. The second calls OnClick directly.
    t.find(QStringLiteral("PanelToday/tableToday/0/BtnGroup"))->tap();
    // The clock has not moved since the tap, so the state, the arrow and the grid change at once
    // and do not wait for the animation.
    EXPECT_FALSE(header->expanded());
    EXPECT_EQ(header->spriteMuiten->sprite(), QStringLiteral("muitentrai"));
    EXPECT_FALSE(header->gridToday->visible());
    header->OnClick();
    EXPECT_TRUE(header->expanded());
    EXPECT_EQ(header->spriteMuiten->sprite(), QStringLiteral("muitenxuong"));
    EXPECT_TRUE(header->gridToday->visible());
    // The other group is untouched.
    EXPECT_TRUE(today().header(1)->expanded());
}

TEST_F(TodayHeader, TableIsLaidOutAgainTenMillisecondsAfterTheAnimationEnds) {
    // Disabled by hand, so that finding it enabled at the end proves that the new layout turns the
    // table on again.
    table()->setEnabled(false);
    today().header(1)->OnClick();
    // The layout is due at HeaderTweenMs + kRelayoutDelayMs, so the end of the animation alone
    // must not change the revision.
    t.time.advance(today().HeaderTweenMs);
    EXPECT_EQ(table()->layoutRevision(), revision) << "not before the wait";
    t.time.advance(BangDauItem::kRelayoutDelayMs - 1);
    EXPECT_EQ(table()->layoutRevision(), revision);
    t.time.advance(1);
    EXPECT_EQ(table()->layoutRevision(), revision + 1);
    EXPECT_TRUE(table()->enabled());
    EXPECT_EQ(t.time.pendingCount(), 0u);
}

TEST_F(TodayHeader, TapDuringTheAnimationEndsItOnce) {
    BangDauItem* header = today().header(0);
    header->OnClick();
    // The second tap falls in mid-animation. If the first animation also ran to its end, each
    // could ask for a layout and the revision could rise by 2.
    t.time.advance(today().HeaderTweenMs / 2);
    header->OnClick();
    t.time.advance(today().HeaderTweenMs + BangDauItem::kRelayoutDelayMs);
    EXPECT_EQ(table()->layoutRevision(), revision + 1);
}

TEST_F(TodayHeader, RebuildWhileAnimatingLeavesNoTimerOfTheOldHeaders) {
    today().header(0)->OnClick();
    today().header(1)->OnClick();
    // Replaces the headers while both are still animating. A timer surviving from either would
    // raise the pending count above 2 and could act on a header that is no longer in the table.
    init("{" + group("C", tipsOf("C", 1, 9)) + "}");
    // One unfold of the new header and the screen's own layout; the old headers' animations are gone.
    EXPECT_EQ(t.time.pendingCount(), 2u);
    t.time.advance(1000);
    EXPECT_EQ(t.time.pendingCount(), 0u);
}

TEST_F(TodayFixture, TableIsLaidOutOnTheNextTurnAfterInit) {
    init("{" + group("A", tipsOf("A", 1, 1)) + "}");
    // Read after Init, so a layout done inside Init would not count; the deferred one must add
    // exactly 1.
    const int before = table()->layoutRevision();
    // Check stays true from Init until the deferred layout has run.
    EXPECT_TRUE(today().Check);
    // Advancing by 0 runs what is already due without moving the clock, so the layout waits for
    // the next turn but for no length of time.
    t.time.advance(0);
    EXPECT_FALSE(today().Check);
    EXPECT_EQ(table()->layoutRevision(), before + 1);
}

// ---------------------------------------------------------------------------------------------

TEST(TodayDecode, KeepsKeysInTheirOrderAndReadsEveryField) {
    // The keys 9, 1, 5 are in no sorted order, so a decoder using a sorted map would return 1, 5,
    // 9. The record spells two of its keys "ID" and "Football_League_Id", and both must still be
    // read.
    const Json data =
        Json::parse(R"({"9":[{"ID":5,"Football_League_Id":140,"name":"Liga","home_team":"H","guest_team":"G","prize_home":"1",)"
                    R"("handicap":"0 : 1/4","prize_away":"2","is_fee":3,"price":9000000000,"end_time":"2025-03-01 18:30:00",)"
                    R"("match_type":4,"customer_matche_id":8,"extra":true}],"1":[],"5":null})");
    const TodayGroups groups = decodeTodayGroups(data);
    // The empty list and the null both keep their keys here. Leaving out groups without tips is
    // done later, by Init.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, "9");
    EXPECT_EQ(groups[1].first, "1");
    EXPECT_EQ(groups[2].first, "5");
    EXPECT_TRUE(groups[2].second.empty());
    const TodayTip& tip = groups[0].second.at(0);
    EXPECT_EQ(tip.Id, 5);
    EXPECT_EQ(tip.FootballLeagueId, 140);
    EXPECT_EQ(tip.Handicap, "0 : 1/4");
    EXPECT_EQ(tip.IsFee, 3);
    // 9000000000 is more than 32 bits can hold, so the price must stay 64 bits wide all the way.
    EXPECT_EQ(tip.Price, 9000000000LL);
    EXPECT_EQ(tip.MatchType, 4);
    EXPECT_EQ(tip.CustomerMatcheId, 8);
}

TEST(TodayDecode, AnythingButAnObjectIsRefused) {
    // Even an empty array is refused, although it holds no tips: only the shape of the top level
    // counts.
    for (const char* text : {"[]", "[[]]", "\"text\"", "3"})
        EXPECT_THROW(decodeTodayGroups(Json::parse(text)), DecodeError) << text;
    // The same strictness one level down: a group may be a list or null, but not a single record.
    EXPECT_THROW(decodeTodayGroups(Json::parse(R"({"A":{"id":1}})")), DecodeError);
}

}  // namespace
