/*
 * Tests the history panel with its two lists, coins and payments, and the paging between server
 * pages. Most tests open it through the account menu with a scripted first page, then tap tabs or
 * page buttons and compare rows, labels, requests and log lines. A readable answer replaces the
 * list, the page number and the stored links together, and the page buttons follow those links.
 * Tests of failed answers therefore begin with a good page and check that it is still there.
 * Answers arrive at once unless a test holds them back.
 */
#include "history/panel_lich_su.h"
#include "account/panel_option.h"
#include "fakes/fake_image_loader.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "unit/account_answers.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::account_test;

namespace {

// One coin movement: coin is the signed amount and last the balance shown beside it. The created
// text is used for both dates, and the strings are not escaped, so they must not contain quotes.
std::string coinJson(int id, int64_t coin, int64_t last, const std::string& created = "2018-05-20 23:30:00",
                     const std::string& description = "Bought a tip") {
    return R"({"id":)" + std::to_string(id) + R"(,"last_coin":)" + std::to_string(last) + R"(,"coin":)" + std::to_string(coin) +
           R"(,"created_at":")" + created + R"(","updated_at":")" + created + R"(","description":")" + description + R"("})";
}

// Both arguments are raw JSON, so a link has to bring its own quotes while the default is a real
// null. "first" and "last" are always present; a test that needs one absent writes the object
// itself.
std::string links(const std::string& next = "null", const std::string& prev = "null") {
    return R"({"first":"https://api.test/api/user/gethistory?page=1","last":"https://api.test/api/user/gethistory?page=9",)"
           R"("prev":)" +
           prev + R"(,"next":)" + next + "}";
}

// The page number is pasted in as raw JSON too, which lets tests send it as a number, as the
// string "3" or as a word.
std::string page(const std::string& data, const std::string& currentPage = "1", const std::string& linksJson = links()) {
    return R"({"status_code":"00","data":)" + data + R"(,"meta":{"current_page":)" + currentPage + R"(},"links":)" + linksJson +
           "}";
}

// A logged-in user; the menu's history entry has been answered with the first coin page.
struct PanelLichSuView : ::testing::Test {
    TestApp t;
    PanelLichSu& h() { return *t.app().PanelLichSu; }
    // Logging in sends no request, which the test of paging before any answer relies on when it
    // expects nothing to have been sent.
    void SetUp() override {
        t.prefs.setInt("IsLogin", 1);
        t.prefs.setInt("LoginFacebook", 1);
        t.logIn();
    }
    // The balance refresh that the first page asks for.
    void profileAnswer(int64_t coin) {
        t.http.ok("api/user/profile", R"({"id":42,"coin":)" + std::to_string(coin) + "}");
        profileScripted = true;
    }
    // Lets a test script its own balance first. openFromMenu adds the default of 1000 only if this
    // is still false, so a test's value is not joined by a second answer.
    bool profileScripted = false;
    // The answers must be queued before the click, because the fake network replies inside it.
    void openFromMenu(const std::string& body) {
        if (!profileScripted) profileAnswer(1000);
        t.http.answer("api/user/gethistory", 200, body);
        t.app().PanelOption->ClickLichSu();
    }
    // The usual starting point: a credit of 1,500 leaving 51,500, a debit of 200 leaving 51,300,
    // and a link to page 2. Later checks for two rows, current page 1 and a stored next link all
    // refer to this page.
    void firstPage() {
        openFromMenu(page("[" + coinJson(1, 1500, 51500) + "," + coinJson(2, -200, 51300) + "]", "1",
                          links(R"("https://api.test/api/user/gethistory?page=2")")));
    }
    // A signed count, so it compares with before + 1 without mixing signed and unsigned values.
    int sentCount() const { return int(t.http.sent.size()); }
};

// --- Rows ---------------------------------------------------------------------------------------

struct CoinRowCase {
    const char* name;
    int coin;
    int last;
    const char* amount;
    bool credit;
    const char* balance;
};

// PanelLichSuView already derives from ::testing::Test. WithParamInterface adds the parameter
// alone, whereas TestWithParam would bring in a second Test base and make its members ambiguous.
class PanelLichSuCoinRow : public PanelLichSuView, public ::testing::WithParamInterface<CoinRowCase> {};

TEST_P(PanelLichSuCoinRow, ShowsTheAmountInItsColourAndTheBalance) {
    const auto& c = GetParam();
    openFromMenu(page("[" + coinJson(1, c.coin, c.last) + "]"));
    LichSuItemXu* row = h().xuRow(0);
    // Ends the test here if the row was not built, before its labels are read through a null
    // pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LblXu->text(), QString::fromLatin1(c.amount));
    // Compared with the panel's own two colours, so this check means something only as long as
    // those differ.
    EXPECT_EQ(row->LblXu->color(), c.credit ? h().ColorDuong : h().ColorAm);
    EXPECT_EQ(row->LblSoDu->text(), QString::fromLatin1(c.balance));
    EXPECT_EQ(row->LblTime->text(), QStringLiteral("20/05/2018"));
}

// Zero is its own case: no sign, no digit, an empty balance and the debit colour. Positive amounts
// get a plus sign, and thousands are separated by commas.
INSTANTIATE_TEST_SUITE_P(PanelLichSu, PanelLichSuCoinRow,
                         ::testing::Values(CoinRowCase{"Credit", 1500, 51500, "+1,500", true, "51,500"},
                                           CoinRowCase{"Debit", -200, 300, "-200", false, "300"},
                                           CoinRowCase{"Zero", 0, 0, "", false, ""},
                                           CoinRowCase{"OneCoin", 1, 1, "+1", true, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Were the two equal, the row test would pass whichever colour a row had used.
TEST_F(PanelLichSuView, TheColoursDifferSoTheTableCanTellThemApart) { EXPECT_NE(h().ColorAm, h().ColorDuong); }

struct DayCase {
    const char* name;
    const char* created;
    // Whole hours east of UTC, turned into the seconds that QTimeZone expects.
    int zoneHours;
    const char* day;
};

class PanelLichSuCoinRowDay : public PanelLichSuView, public ::testing::WithParamInterface<DayCase> {};

TEST_P(PanelLichSuCoinRowDay, ShowsTheDayTheServerWrote) {
    const auto& c = GetParam();
    // The zone is set before the page arrives, since the rows format their day when they are
    // filled.
    t.time.setZone(QTimeZone(c.zoneHours * 3600));
    openFromMenu(page("[" + coinJson(1, 5, 5, c.created) + "]"));
    ASSERT_NE(h().xuRow(0), nullptr);
    EXPECT_EQ(h().xuRow(0)->LblTime->text(), QString::fromLatin1(c.day));
}

// The day is taken from the text and never converted. 23:30 at UTC+7 is already 01:30 on the 21st
// in a UTC+9 zone, yet the row keeps the 20th. Likewise 00:30+07:00 is still the 20th in UTC, but
// the row shows the 21st.
INSTANTIATE_TEST_SUITE_P(PanelLichSu, PanelLichSuCoinRowDay,
                         ::testing::Values(DayCase{"LateEveningNoOffset", "2018-05-20 23:30:00", -5, "20/05/2018"},
                                           DayCase{"LateEveningNoOffsetEast", "2018-05-20 23:30:00", 9, "20/05/2018"},
                                           DayCase{"OwnOffsetWest", "2018-05-20T23:30:00-05:00", 7, "20/05/2018"},
                                           DayCase{"OwnOffsetEast", "2018-05-21T00:30:00+07:00", 0, "21/05/2018"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelLichSuView, ATapOnACoinRowShowsItsReason) {
    firstPage();
    // Rows count from zero, so this is the debit, the second row of the first page.
    t.find("PanelLichSu/GridXu/1")->tap();
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), QStringLiteral("Bought a tip"));
}

TEST_F(PanelLichSuView, PaymentRowsJoinPriceAndCurrency) {
    firstPage();
    // The price may be a string or a number, and both are joined to the currency as they stand:
    // 19000 gets no thousands separator, unlike the coin amounts. A null updated_at is accepted.
    t.http.answer("api/user/gethistoryiap", 200,
                  page(R"([{"id":3,"price":"2.99","currency":"USD","description":"Coin pack","created_at":"2018-05-20 23:30:00",)"
                       R"("updated_at":"2018-05-20 23:30:00"},{"id":4,"price":19000,"currency":"VND","description":"Pack",)"
                       R"("created_at":"2018-05-21 10:00:00","updated_at":null}])"));
    t.find("PanelLichSu/IAPToggle")->tap();
    ASSERT_NE(h().iapRow(1), nullptr);
    EXPECT_EQ(h().iapRow(0)->Lblxu->text(), QStringLiteral("2.99USD"));
    EXPECT_EQ(h().iapRow(0)->LblLydo->text(), QStringLiteral("Coin pack"));
    EXPECT_EQ(h().iapRow(0)->LblTime->text(), QStringLiteral("20/05/2018"));
    EXPECT_EQ(h().iapRow(1)->Lblxu->text(), QStringLiteral("19000VND"));
}

// --- Opening, header, tabs ----------------------------------------------------------------------

TEST_F(PanelLichSuView, TheFirstAnswerFillsTheHeaderAsksForTheBalanceAndShowsThePanel) {
    // Starts from zero, so the 1,000 in the header can only have come from the balance request.
    t.app().UserInfo->Coin = 0;
    firstPage();
    EXPECT_TRUE(h().panel()->visible());
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(h().GridXu->childCount(), 2);
    EXPECT_TRUE(h().ContentXu->visible());
    EXPECT_FALSE(h().ContentAIP->visible());
    EXPECT_TRUE(h().XuToggle->isOn());
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("1"));
    EXPECT_EQ(h().lblTen->text(), QStringLiteral("demo"));
    EXPECT_EQ(h().lblUID->text(), QStringLiteral("42"));
    // Opening the panel asks for the balance exactly once.
    EXPECT_EQ(t.http.count("api/user/profile"), 1);
    EXPECT_EQ(h().lblGold->text(), QStringLiteral("1,000")) << "the balance refresh answered";
}

TEST_F(PanelLichSuView, AZeroBalanceShowsEmptyInTheHeaderButZeroInTheMenu) {
    // Has to precede firstPage, which would otherwise script a balance of 1000.
    profileAnswer(0);
    firstPage();
    // The two places format zero differently, so a shared formatter would break one of them.
    EXPECT_EQ(h().lblGold->text(), QString());
    EXPECT_EQ(t.app().PanelOption->lblTienGold->text(), QStringLiteral("0"));
}

TEST_F(PanelLichSuView, TheHeaderShowsARunningVipPeriodOnly) {
    t.app().UserInfo->TimeExpireVip = "2024-03-01 19:01:00";  // 12:01 UTC, a minute from now
    // Called directly, as the header is filled from the user's data and needs no history page.
    h().CapNhapThongTinLs();
    EXPECT_TRUE(h().goVip->visible());
    EXPECT_TRUE(h().gach1->visible());
    EXPECT_TRUE(h().spriteVip->visible());
    // Unlike the days in the rows, the expiry is converted to the local zone: 19:01 at UTC+7 reads
    // 12:01 here.
    EXPECT_EQ(h().goVip->w("lblVip")->text(), QStringLiteral("12:01 01/03/2024"));
    // Passes the expiry by a minute. The call that follows is what re-evaluates the period and
    // hides all three widgets.
    t.time.advance(2 * 60 * 1000);
    h().CapNhapThongTinLs();
    EXPECT_FALSE(h().goVip->visible());
    EXPECT_FALSE(h().gach1->visible());
    EXPECT_FALSE(h().spriteVip->visible());
}

TEST_F(PanelLichSuView, TheAvatarIsLoadedAsGivenAndTheFailureImageIsIgnored) {
    FakeImageLoader images;
    // The loader is swapped in before the header is filled, so the load requests are recorded and
    // can be finished by index.
    t.platform.images = &images;
    t.app().UserInfo->Avatar = "avatars/42.png";
    h().CapNhapThongTinLs();
    EXPECT_TRUE(images.loads.empty()) << "an address without http loads nothing";

    t.app().UserInfo->Avatar = "https://cdn.test/a/42.png";
    h().CapNhapThongTinLs();
    ASSERT_EQ(images.loads.size(), 1u);
    EXPECT_EQ(images.loads[0].url, QStringLiteral("https://cdn.test/a/42.png"));
    EXPECT_EQ(images.loads[0].cacheLifeSeconds, 10000);
    // A failed load leaves the avatar without any image; the loader's failure picture is not put
    // in its place.
    images.fail(0);
    EXPECT_EQ(h().textureAvatar->sprite(), QString());

    // A failure is not remembered: the same address is requested again, which makes this load
    // number 1.
    h().CapNhapThongTinLs();
    images.complete(1, FakeImageLoader::image(64, 64));
    EXPECT_EQ(h().textureAvatar->sprite(), images.source("https://cdn.test/a/42.png"));
    EXPECT_FALSE(h().textureAvatar->sprite().isEmpty());
    // The loader is a local and is destroyed before the fixture's app, so the app must not keep
    // its address.
    t.platform.images = nullptr;
}

TEST_F(PanelLichSuView, TheTabsFetchTheirFirstPageAndSelectingATabFromCodeSendsNothing) {
    firstPage();
    // With answers held back, the checks below see the state right after each tap, before any list
    // has arrived.
    t.http.immediate = false;
    const int before = sentCount();
    // Filling a list also selects its tab, and that selection must not act like a tap and start a
    // fetch.
    h().InitXu({});
    h().InitIAP({});
    EXPECT_EQ(sentCount(), before);

    t.find("PanelLichSu/IAPToggle")->tap();
    // The tapped tab is remembered when the request goes out, not when its answer comes.
    EXPECT_FALSE(h().IsXu);
    EXPECT_EQ(t.http.pathOf(t.http.sent.back().request.url), QStringLiteral("api/user/gethistoryiap"));
    t.find("PanelLichSu/XuToggle")->tap();
    EXPECT_TRUE(h().IsXu);
    // The coin list asks for seven rows per page, while the payment list is requested without a
    // page size.
    EXPECT_EQ(t.http.pathOf(t.http.sent.back().request.url), QStringLiteral("api/user/gethistory?perpage=7"));
    EXPECT_EQ(t.http.sent.back().header("Authorization"), QStringLiteral("Bearer tok-42"));
    EXPECT_TRUE(t.loading());
    EXPECT_TRUE(t.social.events.contains("XEM_LICH_SU_XU"));
    EXPECT_TRUE(t.social.events.contains("XEM_LICH_SU_NAP_IAP"));
}

// The tab tapped last is the one shown: the answer of the one before is dropped, whatever order the
// two come in, and the last one is read as its own tab.
TEST_F(PanelLichSuView, TheTabTappedLastWins) {
    // Leaves the row with Id 1 in the coin list, which a dropped answer carrying Id 9 must not
    // replace.
    firstPage();
    // Both requests have to be in flight together, otherwise the first would be answered before
    // the second tap.
    t.http.immediate = false;
    h().ClickXemXu();
    h().ClickXemIAP();
    t.http.answer("api/user/gethistory?perpage=7", 200, page("[" + coinJson(9, 10, 10) + "]", "1"));
    t.http.answer("api/user/gethistoryiap", 200,
                  page(R"([{"id":3,"price":"1","currency":"USD","created_at":"2018-05-20 10:00:00"}])", "1"));
    // Delivers the waiting answers. The coin one is dropped because the payment tap replaced it,
    // and the log records that.
    t.http.flush();
    ASSERT_NE(h().xuRow(0), nullptr);
    EXPECT_EQ(h().xuRow(0)->item->Id, 1) << "the coin tab's answer was dropped";
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Answer dropped (superseded, panel): GET api/user/gethistory?perpage=7")));
    ASSERT_NE(h().iapRow(0), nullptr);
    EXPECT_EQ(h().iapRow(0)->Lblxu->text(), QStringLiteral("1USD"));
    EXPECT_TRUE(h().ContentAIP->visible()) << "the last answer's tab is on show";
}

TEST_F(PanelLichSuView, AnEmptyPageClearsTheRowsAndKeepsThePageNumber) {
    // The page number may come as a string: "3" is read as 3 and shown.
    openFromMenu(page("[" + coinJson(1, 5, 5) + "]", "\"3\""));
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("3"));
    t.http.answer("api/user/gethistoryiap", 200, page("[]", "1"));
    h().ClickXemIAP();
    EXPECT_TRUE(h().ContentAIP->visible());
    EXPECT_FALSE(h().ContentXu->visible());
    // An empty page updates current to the answer's 1 but leaves the visible label at 3, so the
    // two may differ.
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("3"));
    EXPECT_EQ(h().current, 1);
    // A null list counts as an empty one: the tab is shown and its old row removed, without an
    // error.
    t.http.answer("api/user/gethistory?perpage=7", 200, page("null", "1"));
    h().ClickXemXu();
    EXPECT_EQ(h().GridXu->childCount(), 0);
    EXPECT_TRUE(h().ContentXu->visible());
}

TEST_F(PanelLichSuView, CloseOnlyHidesThePanel) {
    firstPage();
    t.find("PanelLichSu/BtnClose")->tap();
    EXPECT_FALSE(h().panel()->visible());
    EXPECT_EQ(h().GridXu->childCount(), 2);
    // The stored page survives closing along with its rows, so its links are still there.
    ASSERT_TRUE(h().page.has_value());
}

// --- Paging -------------------------------------------------------------------------------------

TEST_F(PanelLichSuView, PagingBeforeAnyAnswerSendsNothing) {
    // Pointers to members let one loop run all four page buttons. No page has been stored yet, so
    // none of them has a link to follow.
    for (auto op : {&PanelLichSu::ClickFirst, &PanelLichSu::ClickBack, &PanelLichSu::ClickNext, &PanelLichSu::Clicklast})
        (h().*op)();
    EXPECT_TRUE(t.http.sent.empty());
    EXPECT_FALSE(t.loading());
}

struct LinkCase {
    const char* name;
    // The button under test, called on the panel through .* in the test body.
    void (PanelLichSu::*op)();
    const char* sent;  // nullptr: nothing is sent
};

class PanelLichSuPaging : public PanelLichSuView, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PanelLichSuPaging, FollowsTheServersLinkExactlyOrDoesNothing) {
    const auto& c = GetParam();
    // next is given, prev is null, and the answer has no "last" at all.
    openFromMenu(page("[" + coinJson(1, 5, 5) + "]", "1",
                      R"({"first":"https://api.test/api/user/gethistory?perpage=7&page=1",)"
                      R"("prev":null,"next":"https://api.test/api/user/gethistory?perpage=7&page=2"})"));
    // Holding the answer keeps the loading cover up, so it can be checked after the click.
    t.http.immediate = false;
    // The cover is taken down by hand, so that seeing it later can be credited to this click
    // alone.
    t.app().PanelLoading->hide();
    const int before = sentCount();
    (h().*c.op)();
    if (!c.sent) {
        EXPECT_EQ(sentCount(), before);
        EXPECT_FALSE(t.loading());
        return;
    }
    // Must hold before back() is read, or the last request would be the one that opened the panel.
    ASSERT_EQ(sentCount(), before + 1);
    const auto& r = t.http.sent.back();
    // The link is followed whole, query included, instead of being rebuilt from a page number.
    EXPECT_EQ(r.request.url, QString::fromLatin1(c.sent));
    EXPECT_EQ(r.header("Authorization"), QStringLiteral("Bearer tok-42"));
    EXPECT_TRUE(t.loading());
}

// A null link and an absent one behave alike: no request and no loading cover.
INSTANTIATE_TEST_SUITE_P(
    PanelLichSu, PanelLichSuPaging,
    ::testing::Values(LinkCase{"Next", &PanelLichSu::ClickNext, "https://api.test/api/user/gethistory?perpage=7&page=2"},
                      LinkCase{"First", &PanelLichSu::ClickFirst, "https://api.test/api/user/gethistory?perpage=7&page=1"},
                      LinkCase{"PrevNull", &PanelLichSu::ClickBack, nullptr},
                      LinkCase{"LastAbsent", &PanelLichSu::Clicklast, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelLichSuView, APageOfThePaymentTabStaysOnThatTab) {
    firstPage();
    // The links of a page without rows are stored as well, so the next button works from an empty
    // list.
    t.http.answer("api/user/gethistoryiap", 200, page("[]", "1", links(R"("https://api.test/api/user/gethistoryiap?page=2")")));
    h().ClickXemIAP();
    t.http.answer("api/user/gethistoryiap?page=2", 200,
                  page(R"([{"id":8,"price":"5","currency":"EUR","created_at":"2018-05-20 10:00:00"}])", "2"));
    h().ClickNext();
    // The paging request keeps the payment tab, so its answer is read as payment rows and not as
    // coin rows.
    EXPECT_FALSE(h().IsXu);
    ASSERT_NE(h().iapRow(0), nullptr);
    EXPECT_EQ(h().iapRow(0)->Lblxu->text(), QStringLiteral("5EUR"));
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("2"));
}

// Links that name the app's server differently (another scheme, a host alias, a port, a proxy's
// path prefix): the list they name is fetched from the configured address, with the token, and
// nothing goes to the address the link gave.
class PanelLichSuOtherNameLink : public PanelLichSuView, public ::testing::WithParamInterface<const char*> {};

TEST_P(PanelLichSuOtherNameLink, IsTakenToTheAppsServer) {
    openFromMenu(page("[" + coinJson(1, 5, 5) + "]", "1", links("\"" + std::string(GetParam()) + "\"")));
    // Scripted under the app's own path, whatever form the link has. Two rows and page 2 tell this
    // answer from the first one.
    t.http.answer("api/user/gethistory?page=2", 200, page("[" + coinJson(2, 7, 12) + "," + coinJson(3, 1, 13) + "]", "2"));
    const int before = sentCount();
    h().ClickNext();
    ASSERT_EQ(sentCount(), before + 1);
    const auto& sent = t.http.sent.back();
    // Only the list's path and its query are taken from the link. Scheme, host, port, user name
    // and path prefix give way to the configured address.
    EXPECT_EQ(sent.request.url, QStringLiteral("https://api.test/api/user/gethistory?page=2"));
    EXPECT_TRUE(sent.header(QStringLiteral("Authorization")).startsWith(QStringLiteral("Bearer ")));
    EXPECT_EQ(h().GridXu->childCount(), 2);
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("2"));
    EXPECT_FALSE(t.popupShown());
}

// What the forms share is a path ending in the history list, with or without a trailing slash. For
// example, the link with port 8080 and the prefix /v1 still becomes page 2 on the app's server.
INSTANTIATE_TEST_SUITE_P(
    PanelLichSu, PanelLichSuOtherNameLink,
    ::testing::Values("https://api.test/api/user/gethistory?page=2", "http://api.test/api/user/gethistory?page=2",
                      "https://api.test:8443/api/user/gethistory?page=2", "https://alias.test/api/user/gethistory?page=2",
                      "https://user@alias.test/api/user/gethistory?page=2", "//alias.test/api/user/gethistory?page=2",
                      "http://10.0.0.5:8080/v1/api/user/gethistory/?page=2", "/api/user/gethistory?page=2"),
    md::test::namedBy([](const char* link) { return link; }));

// A link that names no history list cannot be used: the user is told, and nothing is sent.
class PanelLichSuUnusableLink : public PanelLichSuView, public ::testing::WithParamInterface<const char*> {};

// Unlike a missing link, which is ignored quietly, an unusable one raises a notice and a log line
// quoting it.
TEST_P(PanelLichSuUnusableLink, IsToldAndSendsNothing) {
    openFromMenu(page("[" + coinJson(1, 5, 5) + "]", "1", links("\"" + std::string(GetParam()) + "\"")));
    t.app().PanelLoading->hide();
    const int before = sentCount();
    // Counted before the click, so the last line is known to be new before its text is compared.
    const auto lines = t.log.debugLines.size();
    h().ClickNext();
    EXPECT_EQ(sentCount(), before);
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("PageLinkUnusable"));
    ASSERT_GT(t.log.debugLines.size(), lines);
    EXPECT_TRUE(t.log.debugLines.last().contains(QString::fromLatin1(GetParam())));
    EXPECT_EQ(h().GridXu->childCount(), 1) << "the list stays";
}

// The reasons differ: a scheme other than http or https is refused even with the app's own host, a
// path must end in exactly the list's name with no ".." steps after it, and text that does not
// parse as an address is refused too.
INSTANTIATE_TEST_SUITE_P(PanelLichSu, PanelLichSuUnusableLink,
                         ::testing::Values("javascript:alert(1)", "https://evil.test/steal?page=2",
                                           "ftp://api.test/api/user/gethistory?page=2",
                                           "https://evil.test/api/user/gethistory/../../steal",
                                           "https://evil.test/api/user/gethistoryx", "http://[::1"),
                         md::test::namedBy([](const char* link) { return link; }));

// Builds requests from full addresses without the panel, so the rewriting done by the page buttons
// plays no part here.
TEST(PanelLichSuPageLinkRequest, TheTokenIsOnlyAttachedForTheAppsOwnServer) {
    TestApp t;
    t.logIn();
    // Host names compare without regard to case, and 443 is the default https port, so this still
    // counts as the app's own server.
    const HttpRequest own = t.app().api().build(Endpoint::getUrl("https://API.test:443/api/user/gethistory?page=2"));
    EXPECT_EQ(own.url, QStringLiteral("https://API.test:443/api/user/gethistory?page=2")) << "sent as given";
    // Guards front(), which must not be called on an empty list.
    ASSERT_FALSE(own.headers.empty());
    EXPECT_EQ(own.headers.front().first, QStringLiteral("Authorization"));
    const HttpRequest foreign = t.app().api().build(Endpoint::getUrl("https://evil.test/api/user/gethistory?page=2"));
    for (const auto& h : foreign.headers) EXPECT_NE(h.first, QStringLiteral("Authorization"));
}

// --- Answers that are not a page ----------------------------------------------------------------

class PanelLichSuFailure : public PanelLichSuView, public ::testing::WithParamInterface<FailureCase> {};

// Each failure hits a reload of the coin tab while a good page is on show. Nothing of that page
// may be lost.
TEST_P(PanelLichSuFailure, LeavesTheRowsPageLabelAndLinksOfThePreviousAnswer) {
    const auto& c = GetParam();
    firstPage();
    h().LblSoTrang->setText("1");
    c.script(t.http, "api/user/gethistory?perpage=7");
    // Counted after the first page, so expectFailureSeen can tell the lines this failure adds from
    // earlier ones.
    const auto lines = t.log.debugLines.size();
    h().ClickXemXu();
    expectFailureSeen(t, c, int(lines));
    EXPECT_EQ(h().GridXu->childCount(), 2);
    EXPECT_EQ(h().LblSoTrang->text(), QStringLiteral("1"));
    ASSERT_TRUE(h().page.has_value());
    // The next link outlives the failure, so the user can go on paging from where they were.
    EXPECT_EQ(h().page->Next.value_or(""), "https://api.test/api/user/gethistory?page=2");
}

INSTANTIATE_TEST_SUITE_P(PanelLichSu, PanelLichSuFailure, ::testing::ValuesIn(failureCases("13", "InfoInvalid")), caseName);

struct UnreadableCase {
    const char* name;
    // Owns its text because most bodies are put together by page() at start-up and are not
    // literals.
    std::string body;
};

class PanelLichSuUnreadable : public PanelLichSuView, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PanelLichSuUnreadable, IsLoggedToldAndChangesNothing) {
    firstPage();
    // The broken answer goes to the payment tab while the coin tab is on show, so switching tabs
    // too early would be noticed.
    t.http.answer("api/user/gethistoryiap", 200, GetParam().body);
    const auto lines = t.log.debugLines.size();
    h().ClickXemIAP();
    EXPECT_GT(t.log.debugLines.size(), lines);
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.popupText(), t.T("Unreadable"));
    // The visible list changes only with a readable answer, so the coin rows remain although the
    // other tab was tapped.
    EXPECT_TRUE(h().ContentXu->visible());
    EXPECT_EQ(h().GridXu->childCount(), 2);
    EXPECT_EQ(h().current, 1);
    EXPECT_TRUE(h().page->Next.has_value());
}

// Each body breaks one part of an otherwise valid page. A quoted number is accepted elsewhere, but
// the word "two" is not. A single row with an unreadable date makes the whole page unreadable
// instead of being skipped.
INSTANTIATE_TEST_SUITE_P(PanelLichSu, PanelLichSuUnreadable,
                         ::testing::Values(UnreadableCase{"PageNotANumber", page("[]", "\"two\"")},
                                           UnreadableCase{"NoMeta", R"({"status_code":"00","data":[],"links":{}})"},
                                           UnreadableCase{"DataNotAList", page(R"({"id":1})")},
                                           UnreadableCase{"BadDate", page(R"([{"id":1,"price":"1","created_at":"yesterday"}])")},
                                           UnreadableCase{"LinksNotAnObject", page("[]", "1", "\"next\"")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
