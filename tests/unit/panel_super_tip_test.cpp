/*
 * Checks the super tip screen from JSON text to widget state, and the decoding of its records on
 * its own. Screen tests decode a JSON array into DataSuperTip records, hand the list to InitTip
 * and read back rows, positions, visibility and colours. An absent list and an empty one are
 * separate cases with different outcomes. Each screen test has its own TestApp, so no login or row
 * carries over to the next case. The decode tests need no app.
 */
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "tip_rows.h"
#include "tips/tip_looks.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::test;

namespace {

// Joins the objects with commas inside brackets, so no objects gives "[]". The text goes through
// the parser and decoder, so a malformed object throws here, before the screen sees it.
std::vector<DataSuperTip> records(const std::vector<std::string>& objects) {
    std::string text = "[";
    for (size_t i = 0; i < objects.size(); ++i) text += (i ? "," : "") + objects[i];
    return decodeList<DataSuperTip>(Json::parse(text + "]"));
}

class SuperTipScreen : public ::testing::Test {
protected:
    PanelSuperTip& screen() { return *t.app().PanelSuperTip; }
    TestApp t;
};

TEST_F(SuperTipScreen, RowsArePlacedDownwardsInTheServersOrder) {
    // A pinned row in the middle is not moved to the top.
    screen().InitTip(
        records({superTipJson(11, 1, 100, "a", 0), superTipJson(12, 1, 100, "b", 1), superTipJson(13, 1, 100, "c", 0)}));
    ASSERT_EQ(screen().rowCount(), 3);
    // Rows step down by 120 from -50, so row 2 sits at -50 - 2 * 120 = -290, while x stays 366.
    const float ys[] = {-50, -170, -290};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen().row(i)->widgets()->pos(), QVector3D(366, ys[i], 0)) << "row " << i;
        EXPECT_EQ(screen().row(i)->data->Id, 11 + i);
    }
}

TEST_F(SuperTipScreen, EmptyListShowsNoRowAndNoNotice) {
    // The notice is turned on first, so the checks below prove that an empty list hides it again,
    // not merely that it was never shown.
    screen().InitTip(std::nullopt);
    ASSERT_TRUE(screen().lblThongBaoEmpty->visible());
    screen().InitTip(std::vector<DataSuperTip>{});
    EXPECT_EQ(screen().rowCount(), 0);
    EXPECT_FALSE(screen().lblThongBaoEmpty->visible());
    EXPECT_TRUE(screen().lblnoidung->visible());
    EXPECT_TRUE(screen().goMain->visible());
}

TEST_F(SuperTipScreen, AbsentListShowsOnlyTheEmptyNotice) {
    // Two rows exist before the absent list arrives, so a count of 0 proves that they were
    // removed.
    screen().InitTip(records({superTipJson(1), superTipJson(2)}));
    screen().InitTip(std::nullopt);
    EXPECT_EQ(screen().rowCount(), 0);
    EXPECT_TRUE(screen().lblThongBaoEmpty->visible());
    EXPECT_FALSE(screen().lblnoidung->visible());
    EXPECT_FALSE(screen().goMain->visible());
}

TEST_F(SuperTipScreen, ResetAndRebuildKeepOnlyTheLastList) {
    // Three rows, then one: a leftover row would raise the count above 1 or push the new row below
    // -50.
    screen().InitTip(records({superTipJson(1), superTipJson(2), superTipJson(3)}));
    screen().InitTip(records({superTipJson(4)}));
    ASSERT_EQ(screen().rowCount(), 1);
    EXPECT_EQ(screen().row(0)->data->Id, 4);
    EXPECT_EQ(screen().row(0)->widgets()->pos(), QVector3D(366, -50, 0));
    screen().Reset();
    EXPECT_EQ(screen().rowCount(), 0);
}

TEST_F(SuperTipScreen, RowShowsTitleTwiceAndThePrice) {
    screen().InitTip(records({superTipJson(1, 1, 1234567, "Derby pick")}));
    SuperTip* row = screen().row(0);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblLoaiTip"))->text(), QStringLiteral("Derby pick"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblPin"))->text(), QStringLiteral("Derby pick"));
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblTien"))->text(), QStringLiteral("1,234,567"));
    // A Qt size is invalid while a side is negative, as in a default-built one, so this means that
    // no explicit size was set on the icon.
    EXPECT_FALSE(row->widgets()->find(QStringLiteral("icon"))->size().isValid()) << "the built-in icon takes its own pixel size";
}

class SuperTipPin : public ::testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(SuperTipPin, OnlyPinOneUsesThePinnedStyle) {
    const auto [pin, pinned] = GetParam();
    TestApp t;
    t.app().PanelSuperTip->InitTip(records({superTipJson(1, 1, 100, "t", pin)}));
    SuperTip* row = t.app().PanelSuperTip->row(0);
    // The row holds both styles and shows exactly one of them, so the two expectations are
    // opposites.
    EXPECT_EQ(row->widgets()->find(QStringLiteral("obSuperTip"))->visible(), pinned);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("obThuong"))->visible(), !pinned);
}

// The values 2 and -1 tell a comparison with 1 from a test for non-zero, which would pin both.
INSTANTIATE_TEST_SUITE_P(Pins, SuperTipPin,
                         ::testing::Values(std::pair{1, true}, std::pair{0, false}, std::pair{2, false}, std::pair{-1, false}),
                         md::test::namedBy([](std::pair<int, bool> c) { return "pin " + std::to_string(c.first); }));

struct SuperLookCase {
    const char* name;
    int isFee;
    const char* customerMatche;
    bool loggedIn;
    int customerType;
    bool unlocked;
};

class SuperTipLook : public ::testing::TestWithParam<SuperLookCase> {};

TEST_P(SuperTipLook, HasNoFreeLook) {
    const auto& c = GetParam();
    TestApp t;
    // Login comes before InitTip, so the row is built with the account already in place. The
    // customer type has no effect in the logged-out cases.
    if (c.loggedIn) t.logIn(42, "tok", c.customerType);
    t.app().PanelSuperTip->InitTip(records({superTipJson(1, c.isFee, 15000, "t", 0, "", c.customerMatche)}));
    SuperTip* row = t.app().PanelSuperTip->row(0);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("SeeLabel"))->visible(), c.unlocked);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("lblTien"))->visible(), !c.unlocked);
    EXPECT_EQ(row->widgets()->find(QStringLiteral("BgBtnNap"))->color(), c.unlocked ? kUnlockedColor : kPricedColor);
}

// The first two cases stay priced although the fee is 0, since this screen has no free look. A
// purchase id counts only with a login: 7 unlocks when logged in but not when logged out, and 0
// means not bought. Customer type 2 unlocks without a purchase.
INSTANTIATE_TEST_SUITE_P(States, SuperTipLook,
                         ::testing::Values(SuperLookCase{"FeeZeroNotBought", 0, "null", true, 0, false},
                                           SuperLookCase{"FeeZeroLoggedOut", 0, "null", false, 0, false},
                                           SuperLookCase{"Bought", 1, "7", true, 0, true},
                                           SuperLookCase{"BoughtButLoggedOut", 1, "7", false, 0, false},
                                           SuperLookCase{"NotBought", 1, "0", true, 0, false},
                                           SuperLookCase{"OpenAccount", 1, "null", true, 2, true},
                                           SuperLookCase{"FeeZeroBought", 0, "3", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

TEST(SuperTipDecode, ReadsEveryField) {
    // The price arrives as the text "250" and must come out as a number. The extra "other" array
    // must not make decoding fail.
    const auto list = decodeList<DataSuperTip>(Json::parse(
        R"([{"id":7,"home_team":"H","guest_team":"G","price":"250","end_time":"2025-03-01 19:50:00","match_type":2,)"
        R"("is_fee":1,"name":"L","customer_matche_id":null,"icon":"images/a.png","title":"T","is_pin":1,"other":[]}])"));
    ASSERT_EQ(list.size(), 1u);
    const DataSuperTip& r = list[0];
    EXPECT_EQ(r.Id, 7);
    EXPECT_EQ(r.Price, 250);
    EXPECT_EQ(r.MatchType, 2);
    EXPECT_FALSE(r.CustomerMatcheId.has_value());
    EXPECT_EQ(r.Icon, "images/a.png");
    EXPECT_EQ(r.Title, "T");
    EXPECT_EQ(r.Is_pin, 1);
    ASSERT_TRUE(r.EndTime.has_value());
    // The text carries no offset, so it is taken as UTC+7: 19:50 less 7 hours is 12:50 UTC.
    EXPECT_EQ(r.EndTime->toUTC(), QDateTime(QDate(2025, 3, 1), QTime(12, 50), QTimeZone::utc()));
}

struct EndTimeCase {
    const char* text;
    bool present;
    int utcHour;
};

class SuperTipEndTime : public ::testing::TestWithParam<EndTimeCase> {};

TEST_P(SuperTipEndTime, KeepsAnOffsetItCarriesElseTheServersZone) {
    const auto& c = GetParam();
    // The record holds nothing but end_time, so decoding must also accept that the other keys are
    // absent.
    const auto r = decodeRecord<DataSuperTip>(Json{{"end_time", c.text}});
    ASSERT_EQ(r.EndTime.has_value(), c.present);
    if (c.present) EXPECT_EQ(r.EndTime->toUTC().time().hour(), c.utcHour);
}

// With no offset, or with +07:00, 19:50 becomes hour 19 - 7 = 12 in UTC; +01:00 gives 18 and Z
// keeps 19. Text that is no date gives no time instead of an exception.
INSTANTIATE_TEST_SUITE_P(Texts, SuperTipEndTime,
                         ::testing::Values(EndTimeCase{"2025-03-01 19:50:00", true, 12},
                                           EndTimeCase{"2025-03-01T19:50:00+07:00", true, 12},
                                           EndTimeCase{"2025-03-01T19:50:00+01:00", true, 18},
                                           EndTimeCase{"2025-03-01T19:50:00Z", true, 19}, EndTimeCase{"tonight", false, 0},
                                           EndTimeCase{"", false, 0}),
                         md::test::namedBy([](const EndTimeCase& c) { return c.text; }));

// 4294967296 is 2^32, whose low 32 bits are all zero. Plain narrowing would turn it into id 0, so
// the decoder has to throw.
TEST(SuperTipDecode, IdBeyondThirtyTwoBitsIsRefused) {
    EXPECT_THROW(decodeList<DataSuperTip>(Json::parse(R"([{"id":4294967296}])")), DecodeError);
}

}  // namespace
