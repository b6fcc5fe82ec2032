// Offline use on the real interface over fakes: the kept lists (start-up, failed refreshes, a week's
// limit, accounts and languages apart), bought tips opened from the device and removed with their
// account, pull to refresh on the four lists, kick-off reminders, and the live feed's record line.
#include "account/panel_setting.h"
#include "app/app_controller.h"
#include "core/offline_store.h"
#include "history/panel_lich_su.h"
#include "tip_rows.h"
#include "tips/item_tip.h"
#include "tips/kickoff_reminders.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"
#include "tips/tip_looks.h"

#include <gtest/gtest.h>

namespace md {
namespace {

using test::detailJson;
using test::makeRow;
using test::RowKind;

const QString kHome = QStringLiteral("api/match/tiplimit");
constexpr int64_t kTip = 3001;

std::string homeList(std::initializer_list<int64_t> ids) {
    std::string out = "[";
    for (int64_t id : ids) out += (out.size() > 1 ? "," : "") + tipJson(id, 1, 15000);
    return out + "]";
}

QStringList homeTeams(TestApp& t) {
    QStringList out;
    for (int i = 0; t.app().PanelHome->row(i); ++i) out << t.app().PanelHome->row(i)->homeTeam();
    return out;
}

Widget* status(TestApp& t, const char* panel) { return t.find(QString::fromLatin1(panel) + QStringLiteral("/lblListStatus")); }

bool offline(TestApp& t) { return static_cast<AppController&>(t.app()).ShowsKeptList(); }

// A device that saw the home list [1, 2] as a guest at 12:00 (the test clock's start).
void seeHomeOnce(TestApp& t) {
    t.http.ok(kHome, homeList({1, 2}));
    t.start();
}

// A second run of the app on the first one's device: same files, preferences and keystore.
void sameDevice(const TestApp& from, TestApp& to, int64_t laterMs = 0) {
    to.files.files = from.files.files;
    to.prefs.values = from.prefs.values;
    to.secure.values = from.secure.values;
    to.time.jump(from.time.monotonicMs() + laterMs);
}

// A device that remembers the log-in of "demo" with this password.
void rememberLogIn(TestApp& t, const char* password = "demo1234") {
    t.prefs.setInt(QStringLiteral("IsLogin"), 1);
    t.prefs.setString(QStringLiteral("StatusCheckPass"), QStringLiteral("True"));
    t.prefs.setString(QStringLiteral("Username"), QStringLiteral("demo"));
    t.secure.values[QStringLiteral("Password")] = QString::fromUtf8(password);
}

// A first run logged in through the remembered credentials, whose home answer is homeJson and
// whose tip 1 can be bought.
void logInOnce(TestApp& first, const std::string& homeJson) {
    rememberLogIn(first);
    first.http.ok(QStringLiteral("api/user/postlogin"), R"({"id":42,"username":"demo","token":"t"})");
    first.http.ok(kHome, homeJson);
    first.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":5})");
    first.http.ok(QStringLiteral("api/match/gettip/1"), detailJson(1));
    first.start();
}

// ---- A remembered log-in whose keystore answers after the first frame ----------------------

namespace {
struct KeystoreLaterCase {
    const char* name;
    bool keptList;      // the member's home list kept by a run before
    bool password;      // the keystore holds the password
    int loginRequests;  // once the keystore answered
    int homeRequests;
};
class KeystoreLater : public ::testing::TestWithParam<KeystoreLaterCase> {};
}  // namespace

TEST_P(KeystoreLater, TheStartWaitsForItWithTheKeptListOnScreen) {
    const auto& c = GetParam();
    TestApp first;
    if (c.keptList) logInOnce(first, homeList({1, 2}));
    else rememberLogIn(first);
    TestApp t;
    sameDevice(first, t);
    if (!c.password) t.secure.values.clear();
    t.secure.later = true;
    t.http.immediate = false;
    t.start();
    // Before the keystore answers: no request that needs the log-in's outcome, and the kept list
    // on screen where there is one.
    EXPECT_EQ(t.http.count("api/user/postlogin"), 0);
    EXPECT_EQ(t.http.count(kHome), 0);
    EXPECT_EQ(t.find("PanelHome")->visible() && offline(t), c.keptList);
    if (c.keptList) EXPECT_FALSE(t.loading());

    t.secure.finishLoading();
    EXPECT_EQ(t.http.count("api/user/postlogin"), c.loginRequests);
    EXPECT_EQ(t.http.count(kHome), c.homeRequests);
    if (c.loginRequests) {
        EXPECT_EQ(t.http.last("api/user/postlogin")->field("password"), QStringLiteral("demo1234"));
        EXPECT_EQ(t.app().PanelLogin->LoginMatKhau->text(), QStringLiteral("demo1234"));
    }
    // The kept list stays on screen while the log-in runs.
    if (c.keptList) {
        EXPECT_TRUE(t.find("PanelHome")->visible());
        EXPECT_FALSE(t.loading());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, KeystoreLater,
                         ::testing::Values(KeystoreLaterCase{"OverTheKeptList", true, true, 1, 0},
                                           KeystoreLaterCase{"NothingKept", false, true, 1, 0},
                                           KeystoreLaterCase{"NoPasswordStored", false, false, 0, 1},
                                           KeystoreLaterCase{"NoPasswordOverTheKeptList", true, false, 0, 1}),
                         [](const auto& info) { return info.param.name; });

// ---- Kept lists --------------------------------------------------------------------------

TEST(KeptLists, StartUpShowsTheKeptHomeAtOnceUnderUpdatingAndTheAnswerReplacesIt) {
    TestApp first;
    seeHomeOnce(first);

    TestApp t;
    sameDevice(first, t, 60 * 60 * 1000);
    t.http.immediate = false;
    t.http.ok(kHome, homeList({7}));
    t.start();
    // Before any answer: the kept rows, the small indicator, no overlay.
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(homeTeams(t), (QStringList{QStringLiteral("Home 1"), QStringLiteral("Home 2")}));
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(status(t, "PanelHome")->visible());
    EXPECT_EQ(status(t, "PanelHome")->text(), t.T("ListUpdating"));
    EXPECT_TRUE(offline(t));

    t.http.flush();
    EXPECT_EQ(homeTeams(t), QStringList{QStringLiteral("Home 7")});
    EXPECT_FALSE(status(t, "PanelHome")->visible());
    EXPECT_FALSE(offline(t));
    EXPECT_FALSE(t.loading());
}

// The kept list is the answer's data as the server wrote it (not made again from the decoded list),
// and a later run reads its rows from it.
TEST(KeptLists, TheListIsKeptAsTheServerSentIt) {
    const std::string data = "[ " + tipJson(4, 1, 15000) + " ,\n" + tipJson(5, 1, 15000) + " ]";
    TestApp first;
    first.http.answer(kHome, 200, R"({ "status_code" : "00", "data" : )" + data + " }");
    first.start();
    const QString name = OfflineStore::listName(KeptList::Home, 0, false);
    ASSERT_TRUE(first.files.files.count(name));
    EXPECT_TRUE(first.files.files.at(name).contains(QByteArray(",\"data\":") + QByteArray::fromStdString(data) + '}'))
        << first.files.files.at(name).toStdString();

    TestApp t;
    sameDevice(first, t, 60 * 1000);
    t.http.immediate = false;
    t.start();
    EXPECT_EQ(homeTeams(t), (QStringList{QStringLiteral("Home 4"), QStringLiteral("Home 5")}));
}

// A second start on the device that kept a home list, with the home answer held back until answer():
// the refresh runs without the overlay, so the user can act before it comes.
struct HeldHomeAnswer {
    HeldHomeAnswer() {
        seeHomeOnce(first);
        sameDevice(first, t, 60 * 1000);
        t.http.immediate = false;
        t.http.ok(kHome, homeList({7}));
        t.http.ok(QStringLiteral("api/match/gettiptoday?ordering=1"), "{}");
        t.start();
        EXPECT_EQ(t.http.count(kHome), 1);
        if (!t.http.sent.empty()) done = t.http.sent.back().done;
        t.http.immediate = true;
    }
    void answer() {
        HttpResult r;
        r.state = RequestState::Finished;
        r.response = HttpResponse{200, R"({"status_code":"00","data":)" + homeList({7}) + "}"};
        ASSERT_TRUE(done);
        done(r);
    }
    TestApp first;
    TestApp t;
    HttpCallback done;
};

// Choosing another bar screen abandons the kept list's refresh: its answer is dropped, and the list
// says how old it is for the way back.
TEST(KeptLists, TheAnswerOverAKeptListDoesNotCallTheUserBackFromAnotherScreen) {
    HeldHomeAnswer held;
    TestApp& t = held.t;
    t.app().PanelMain->OnTodayClick();  // the user goes on before the home answer
    ASSERT_TRUE(t.find(QStringLiteral("PanelToday"))->visible());
    EXPECT_TRUE(status(t, "PanelHome")->text().startsWith(QStringLiteral("Offline")))
        << status(t, "PanelHome")->text().toStdString();
    held.answer();
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday"))->visible());
    EXPECT_FALSE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(homeTeams(t).size(), 2) << "the device's copy stays";
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Answer dropped (abandoned, bar screen): GET api/match/tiplimit")));
}

TEST(KeptLists, TheAnswerOverAKeptListLeavesAPanelOpenedOverHomeOpen) {
    HeldHomeAnswer held;
    TestApp& t = held.t;
    t.app().PanelMain->ClickOption();  // the account menu, over the kept home list
    ASSERT_TRUE(t.find(QStringLiteral("PanelOption"))->visible());
    held.answer();
    EXPECT_TRUE(t.find(QStringLiteral("PanelOption"))->visible());
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(homeTeams(t), QStringList{QStringLiteral("Home 7")});
    EXPECT_FALSE(offline(t));
}

TEST(KeptLists, AFailedRefreshKeepsTheKeptListAndSaysWhenItWasUpdated) {
    TestApp first;
    seeHomeOnce(first);  // 12:00 UTC

    for (RequestState failure : {RequestState::Error, RequestState::ConnectionTimedOut, RequestState::TimedOut}) {
        TestApp t;
        sameDevice(first, t, 3 * 60 * 60 * 1000);
        t.http.fail(kHome, failure);
        t.start();
        EXPECT_EQ(homeTeams(t).size(), 2);
        EXPECT_EQ(status(t, "PanelHome")->text(), QStringLiteral("Offline · updated 12:00"));
        EXPECT_FALSE(t.popupShown()) << "the offline line tells it";
        EXPECT_FALSE(t.loading());
        EXPECT_TRUE(offline(t));
    }
    // A server error page is no list either; the server's failure is told as well.
    TestApp t;
    sameDevice(first, t);
    t.http.answer(kHome, 502, "Bad gateway");
    t.start();
    EXPECT_EQ(homeTeams(t).size(), 2);
    EXPECT_TRUE(status(t, "PanelHome")->text().startsWith(QStringLiteral("Offline")));
    EXPECT_EQ(t.popupText(), t.T("ServerFull"));
}

// A full device: every refresh fails to keep its list (one debug line each), the list kept before
// stays, and the user hears it once in the run, whichever write found the disk full.
TEST(KeptLists, AFullDeviceIsToldOnceARun) {
    TestApp first;
    seeHomeOnce(first);
    TestApp t;
    sameDevice(first, t, 60 * 60 * 1000);
    t.files.failWith = FileWrite::Outcome::NoRoom;
    Widget* toast = t.find(QStringLiteral("Toast"));
    t.http.ok(kHome, homeList({7}));
    t.start();
    EXPECT_TRUE(toast->visible());
    EXPECT_EQ(t.find(QStringLiteral("Toast/lblToast"))->text(), t.T("NoRoomOnDevice"));
    t.time.advance(PanelManager::kToastMs);
    ASSERT_FALSE(toast->visible());

    t.app().HomePanelClick();
    t.prefs.noRoom();
    EXPECT_FALSE(toast->visible()) << "told again";
    EXPECT_EQ(t.log.debugLines.filter(QStringLiteral("could not keep the list home")).size(), 2);

    // Another kind of failure is only logged.
    TestApp other;
    other.files.failWith = FileWrite::Outcome::Failed;
    other.http.ok(kHome, homeList({7}));
    other.start();
    EXPECT_FALSE(other.find(QStringLiteral("Toast"))->visible());
    EXPECT_EQ(other.log.debugLines.filter(QStringLiteral("could not keep the list home")).size(), 1);
}

// The line follows a language switch while it is up: the settings screen opens over the list, and
// its back button's refresh may fail without the kept copy of the new language, so nothing else draws
// the line again. Both states, there and back.
TEST(KeptLists, TheStatusLineFollowsALanguageSwitch) {
    TestApp first;
    seeHomeOnce(first);  // 12:00 UTC, in English
    const auto offlineLine = [](Language l) {
        return textIn(l, "ListOffline").replace(QStringLiteral("{0}"), QStringLiteral("12:00"));
    };

    TestApp t;
    sameDevice(first, t, 60 * 60 * 1000);
    t.http.fail(kHome, RequestState::Error);
    t.start();
    ASSERT_EQ(status(t, "PanelHome")->text(), offlineLine(Language::English));
    t.app().PanelSetting->Show();
    t.app().PanelSetting->TiengViet();
    EXPECT_EQ(status(t, "PanelHome")->text(), offlineLine(Language::Vietnamese));
    t.app().PanelSetting->ClickBack();
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(status(t, "PanelHome")->text(), offlineLine(Language::Vietnamese)) << "after the failed refresh";

    t.app().PanelHome->Status.Updating();
    t.app().PanelSetting->TiengAnh();
    EXPECT_EQ(status(t, "PanelHome")->text(), textIn(Language::English, "ListUpdating"));
    t.app().PanelHome->Status.Clear();
    t.app().PanelSetting->TiengViet();
    EXPECT_FALSE(status(t, "PanelHome")->visible()) << "a cleared line stays hidden";
    EXPECT_EQ(status(t, "PanelHome")->text(), QString());
}

TEST(KeptLists, AStartUpLogInThatIsRefusedLeavesTheKeptHomeMarkedOld) {
    TestApp first;
    seeHomeOnce(first);
    for (const char* answer : {R"({"status_code":"01","data":null})", "<html>"}) {
        TestApp t;
        sameDevice(first, t, 60 * 1000);
        rememberLogIn(t, "changed elsewhere");
        t.http.answer(QStringLiteral("api/user/postlogin"), 200, answer);
        t.start();
        EXPECT_EQ(homeTeams(t).size(), 2) << answer;
        EXPECT_EQ(status(t, "PanelHome")->text(), QStringLiteral("Offline · updated 12:00")) << answer;
        EXPECT_TRUE(t.popupShown()) << "the refusal is told: " << answer;
    }
}

TEST(KeptLists, AListOlderThanAWeekIsNotShownAndIsRemoved) {
    TestApp first;
    seeHomeOnce(first);
    TestApp t;
    sameDevice(first, t, (7LL * 24 + 1) * 60 * 60 * 1000);
    t.start();  // no answer scripted: the server cannot be reached
    EXPECT_EQ(homeTeams(t).size(), 0);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.popupText(), t.T("Disconnect"));
    EXPECT_FALSE(offline(t));
    EXPECT_TRUE(t.files.names().filter(QStringLiteral("list-")).isEmpty());
}

TEST(KeptLists, AccountsAndLanguagesKeepTheirOwnLists) {
    TestApp t;
    OfflineStore& store = t.app().offline();
    store.setAccount(0);
    store.keep(KeptList::Home, Json::array({1}));
    t.app().IsVietNamese = true;
    store.keep(KeptList::Home, Json::array({2}));
    store.setAccount(42);
    EXPECT_FALSE(store.kept(KeptList::Home)) << "the guest's list is not the account's";
    store.keep(KeptList::Home, Json::array({3}));
    store.keep(KeptList::TodayByTime, Json::array({4}));
    EXPECT_FALSE(store.kept(KeptList::TodayByLeague)) << "each ordering apart";
    EXPECT_EQ(store.kept(KeptList::Home)->data, Json::array({3}));
    t.app().IsVietNamese = false;
    store.setAccount(0);
    EXPECT_EQ(store.kept(KeptList::Home)->data, Json::array({1}));
    EXPECT_EQ(t.files.names().size(), 4);
    for (const QString& name : t.files.names()) EXPECT_TRUE(IFileStore::validName(name)) << name.toStdString();
}

TEST(KeptLists, FileNamesAreTheAppsOwn) {
    for (const char* bad : {"../x.json", "a/b", ".hidden", "", "list home.json", "x\\y", "é.json"})
        EXPECT_FALSE(IFileStore::validName(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(IFileStore::validName(OfflineStore::listName(KeptList::SuperTips, 2147483647, true)));
    EXPECT_EQ(OfflineStore::tipsName(-5), QStringLiteral("tips-0.json"));
}

TEST(KeptLists, TodayAndSuperTipsFallBackToTheirKeptCopies) {
    TestApp t;
    t.logIn();
    t.start();
    const std::string today = R"({"League":[)" + test::todayTipJson(11, "League", "1", 100) + "]}";
    t.http.ok(QStringLiteral("api/match/gettiptoday?ordering=2"), today);
    t.app().PanelMain->OnTodayClick2();
    t.http.ok(QStringLiteral("api/match/gettiphot"), "[" + test::superTipJson(21, 1, 100, "Pick") + "]");
    t.app().PanelMain->OnSuperTipClick();
    ASSERT_TRUE(t.find(QStringLiteral("PanelSuperTip"))->visible());

    TestApp off;
    sameDevice(t, off, 60 * 1000);
    off.logIn();
    off.start();
    off.app().PanelMain->OnTodayClick2();
    EXPECT_TRUE(off.find(QStringLiteral("PanelToday"))->visible());
    EXPECT_EQ(off.app().PanelToday->Id, 2);
    ASSERT_NE(off.app().PanelToday->header(0), nullptr);
    EXPECT_TRUE(status(off, "PanelToday")->text().startsWith(QStringLiteral("Offline")));
    EXPECT_TRUE(offline(off));
    off.app().PanelMain->OnTodayClick();  // by league: never kept
    EXPECT_EQ(off.popupText(), off.T("Disconnect"));

    off.find(QStringLiteral("PanelPopup"))->hide();
    off.app().PanelMain->OnSuperTipClick();
    EXPECT_TRUE(off.find(QStringLiteral("PanelSuperTip"))->visible());
    EXPECT_NE(off.app().PanelSuperTip->row(0), nullptr);
    EXPECT_FALSE(off.popupShown());
}

TEST(KeptLists, NoTokenPasswordOrAccountRecordIsWritten) {
    TestApp t;
    t.http.ok(QStringLiteral("api/user/postlogin"),
              R"({"id":42,"username":"demo","token":"tok-secret-42","email":"d@example.org","coin":5})");
    t.http.ok(kHome, homeList({1}));
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":5})");
    t.http.ok(QStringLiteral("api/match/gettip/"), detailJson(1));
    t.start();
    t.find(QStringLiteral("PanelLogin/LoginTenDangNhap"))->setText(QStringLiteral("demo"));
    t.find(QStringLiteral("PanelLogin/LoginMatKhau"))->setText(QStringLiteral("pw-secret"));
    t.app().PanelLogin->ClickDangNhap();
    ASSERT_TRUE(t.app().IsLogin);
    t.app().PanelHome->row(0)->ClickXemTip();
    ASSERT_TRUE(t.app().offline().keptTip(1));
    const QByteArray all = t.files.all();
    for (const char* secret : {"tok-secret-42", "pw-secret", "d@example.org", "\"username\""})
        EXPECT_FALSE(all.contains(secret)) << secret;
    EXPECT_FALSE(t.log.anyContains(QStringLiteral("Take the home side"))) << "bought content never reaches a log";
}

// ---- Bought tips ---------------------------------------------------------------------------

struct Bought {
    Bought() {
        t.logIn(42);
        t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":985000})");
    }
    // Unlocks a row of `kind` online; the content is kept.
    test::RowUnderTest unlock(RowKind kind, int isFee = 1) {
        auto row = makeRow(t, kind, kTip, 15000, isFee);
        t.http.ok(QStringLiteral("api/match/gettip/3001"), detailJson(int32_t(kTip)));
        row.view();
        t.app().PanelTip->Close();
        return row;
    }
    PanelTip& tip() { return *t.app().PanelTip; }
    TestApp t;
};

TEST(BoughtTips, EveryKindOfPaidRowOpensFromTheDeviceWithoutANetworkMarkedSaved) {
    for (RowKind kind : {RowKind::Home, RowKind::Today, RowKind::Super}) {
        Bought b;
        auto row = b.unlock(kind);
        ASSERT_TRUE(b.t.app().offline().keptTip(kTip)) << test::kindName(kind);
        EXPECT_FALSE(b.tip().lblSaved->visible()) << "an answer's detail is not marked";

        b.t.http.forget(QStringLiteral("api/match/gettip/3001"));
        row.view();  // nothing answers
        EXPECT_TRUE(b.tip().shown()) << test::kindName(kind);
        EXPECT_TRUE(b.tip().lblSaved->visible());
        EXPECT_EQ(b.tip().lblSaved->text(), b.t.T("SavedOnDevice"));
        EXPECT_EQ(b.tip().lblContent->text(), QStringLiteral("Take the home side"));
        EXPECT_FALSE(b.t.popupShown());
        EXPECT_FALSE(b.t.loading());
    }
}

// A hostile answer pads the tip with 200,000 other members: only the tip's own fields go to the
// device (the whole answer, kept and read back with every look at the kept tips, froze the app).
TEST(BoughtTips, ATipAnswerPaddedWithManyKeysIsKeptWithItsOwnFieldsOnly) {
    Bought b;
    std::string padded = detailJson(int32_t(kTip));
    padded.pop_back();  // its closing brace
    for (int i = 0; i < 200000; ++i) padded += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    padded += "}";
    auto row = makeRow(b.t, RowKind::Home, kTip, 15000, 1);
    b.t.http.ok(QStringLiteral("api/match/gettip/3001"), padded);
    row.view();
    ASSERT_TRUE(b.tip().shown());
    EXPECT_EQ(b.tip().lblContent->text(), QStringLiteral("Take the home side"));
    b.tip().Close();

    const auto file = b.t.files.read(OfflineStore::tipsName(42));
    ASSERT_TRUE(file);
    ASSERT_LT(file->size(), 4096) << "the padding was kept";
    EXPECT_FALSE(file->contains("\"k0\""));
    b.t.http.forget(QStringLiteral("api/match/gettip/3001"));
    row.view();  // nothing answers: from the device
    EXPECT_TRUE(b.tip().lblSaved->visible());
    EXPECT_EQ(b.tip().lblContent->text(), QStringLiteral("Take the home side"));
    EXPECT_EQ(b.tip().lblTeamHome->text(), QStringLiteral("Home"));
}

TEST(BoughtTips, ALostPaymentAnswerIsToldEvenForAKeptTip) {
    Bought b;
    auto row = b.unlock(RowKind::Home);
    b.t.http.forget(QStringLiteral("api/match/gettip/3001"));
    b.t.http.ok(QStringLiteral("api/match/gettip/3001"), "null", "12");  // the server asks to pay again
    row.view();
    ASSERT_TRUE(b.t.loginNoticeShown());
    row.pay();  // no answer comes; the server, asked again, holds the tip unbought
    EXPECT_FALSE(b.tip().shown()) << "the kept copy does not cover it";
    EXPECT_EQ(b.t.popupText(), b.t.T("PaymentNotCharged"));
}

TEST(BoughtTips, AFreeTipIsNotKeptAndAnUnkeptTipStillTellsTheFailure) {
    Bought b;
    auto row = b.unlock(RowKind::Home, 0);
    EXPECT_FALSE(b.t.app().offline().keptTip(kTip));
    b.t.http.forget(QStringLiteral("api/match/gettip/3001"));
    row.view();
    EXPECT_FALSE(b.tip().shown());
    EXPECT_EQ(b.t.popupText(), b.t.T("Disconnect"));
}

TEST(BoughtTips, AStartUpWhoseLogInFindsNoServerOpensTheBoughtTipFromTheKeptHome) {
    // First run: logged in with remembered credentials, the home seen, tip 1 bought.
    TestApp first;
    logInOnce(first, homeList({1, 2}));
    ASSERT_TRUE(first.app().IsLogin);
    first.app().PanelHome->row(0)->ClickXemTip();

    TestApp t;
    sameDevice(first, t, 60 * 1000);
    t.start();  // nothing answers
    EXPECT_FALSE(t.app().IsLogin);
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(homeTeams(t).size(), 2);
    EXPECT_TRUE(status(t, "PanelHome")->text().startsWith(QStringLiteral("Offline")));
    EXPECT_FALSE(t.popupShown());
    t.app().PanelHome->row(0)->ClickXemTip();
    EXPECT_TRUE(t.app().PanelTip->shown());
    EXPECT_TRUE(t.app().PanelTip->lblSaved->visible());
    // A tip the device does not keep asks for a log-in, as before.
    t.app().PanelTip->Close();
    t.app().PanelHome->row(1)->ClickXemTip();
    EXPECT_FALSE(t.app().PanelTip->shown());
    EXPECT_TRUE(t.loginNoticeShown());
}

// What a home row's button says: "S" the unlocked look, "P" priced, "F" free, "?" anything else.
std::string homeLooks(TestApp& t) {
    std::string out;
    for (int i = 0; ItemTip* r = t.app().PanelHome->row(i); ++i) {
        const auto w = r->widgets();
        const QColor c = w->find(QStringLiteral("BgBtnNap"))->color();
        const bool see = w->find(QStringLiteral("SeeLabel"))->visible(), priced = w->find(QStringLiteral("lblTien"))->visible();
        if (c == kUnlockedColor && see && !priced) out += 'S';
        else if (c == kPricedColor && priced && !see) out += 'P';
        else if (c == kFreeColor && !priced) out += 'F';
        else out += '?';
    }
    return out;
}

// Logged out (the remembered log-in found no server), the kept home list draws a paid row as open
// exactly when its tap opens it: the content is on the device. The server's own "bought" mark (tip 3,
// bought on another device) opens nothing without a log-in, so that row asks for coins.
TEST(BoughtTips, LoggedOutTheKeptHomeShowsUnlockedTheRowsWhoseContentIsKept) {
    TestApp first;
    logInOnce(first, "[" + tipJson(1, 1, 15000) + "," + tipJson(2, 1, 15000) + "," + tipJson(3, 1, 15000, "7") + "," +
                         tipJson(4, 0, 0) + "]");
    ASSERT_TRUE(first.app().IsLogin);
    EXPECT_EQ(homeLooks(first), "PPSF");
    first.app().PanelHome->row(0)->ClickXemTip();
    EXPECT_EQ(homeLooks(first), "SPSF");

    TestApp t;
    sameDevice(first, t, 60 * 1000);
    t.start();  // nothing answers
    ASSERT_FALSE(t.app().IsLogin);
    EXPECT_EQ(homeLooks(t), "SPPF");
    t.app().PanelHome->row(2)->ClickXemTip();
    EXPECT_TRUE(t.loginNoticeShown()) << "a priced row asks for a log-in";
    t.app().PanelThongBaoLogin->hide();
    t.app().PanelHome->row(0)->ClickXemTip();
    EXPECT_TRUE(t.app().PanelTip->shown()) << "an unlocked row opens";
}

// After a log-out the home refresh may find no server: the rows stay, but drawn for the user now
// on the device, who is logged out and whose bought content went with the account.
TEST(BoughtTips, AfterALogOutWithoutANetworkTheLastHomeRowsNoLongerLookBought) {
    TestApp t;
    t.logIn(42);
    t.http.ok(kHome, "[" + tipJson(1, 1, 15000, "5") + "," + tipJson(2, 1, 15000) + "]");
    t.app().HomePanelClick();
    ASSERT_EQ(homeLooks(t), "SP");
    t.http.ok(QStringLiteral("api/user/getlogout"), "null");
    t.app().PanelOption->OnClickLogOut();
    ASSERT_FALSE(t.app().IsLogin);

    t.http.forget(kHome);
    t.http.fail(kHome, RequestState::Error);
    t.app().HomePanelClick();
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());
    EXPECT_EQ(homeLooks(t), "PP");
    t.app().PanelHome->row(0)->ClickXemTip();
    EXPECT_TRUE(t.loginNoticeShown());
}

TEST(BoughtTips, RemovedAtLogOutForcedLogOutAndWhenAnotherAccountLogsIn) {
    {
        Bought b;
        b.unlock(RowKind::Home);
        b.t.http.ok(QStringLiteral("api/user/getlogout"), "null");
        b.t.app().PanelOption->OnClickLogOut();
        EXPECT_FALSE(b.t.app().IsLogin);
        EXPECT_TRUE(b.t.files.names().filter(QStringLiteral("tips-")).isEmpty());
        EXPECT_FALSE(b.t.app().offline().keptTip(kTip));
        EXPECT_TRUE(b.t.prefs.getString(QStringLiteral("KeptAccount")).isEmpty());
    }
    {
        Bought b;
        b.unlock(RowKind::Home);
        b.t.http.forget(QStringLiteral("api/match/gettip/3001"));
        b.t.http.answer(QStringLiteral("api/match/gettip/"), 401, "");
        makeRow(b.t, RowKind::Home, 9, 100).view();
        EXPECT_FALSE(b.t.app().IsLogin);
        EXPECT_TRUE(b.t.files.names().filter(QStringLiteral("tips-")).isEmpty());
    }
    {
        Bought b;
        b.unlock(RowKind::Home);
        b.t.logIn(43);
        EXPECT_TRUE(b.t.files.names().filter(QStringLiteral("tips-42")).isEmpty());
        EXPECT_FALSE(b.t.app().offline().keptTip(kTip));
        b.t.logIn(42);
        EXPECT_FALSE(b.t.app().offline().keptTip(kTip)) << "gone, not hidden";
    }
}

TEST(BoughtTips, TheOldestLeaveBeyondTheLimit) {
    TestApp t;
    t.logIn(42);
    OfflineStore& store = t.app().offline();
    for (int64_t id = 1; id <= int64_t(OfflineStore::kMaxTips) + 5; ++id)
        store.keepTip(id, Json::parse(detailJson(int32_t(id))), {});
    EXPECT_EQ(store.keptTips().size(), OfflineStore::kMaxTips);
    EXPECT_FALSE(store.keptTip(5));
    EXPECT_TRUE(store.keptTip(6));
}

// ---- Pull to refresh -----------------------------------------------------------------------

TEST(PullToRefresh, HomeRefreshesUnderItsIndicatorAndStays) {
    TestApp t;
    seeHomeOnce(t);
    t.http.immediate = false;
    t.http.forget(kHome);
    t.http.ok(kHome, homeList({5, 6, 7}));
    t.find(QStringLiteral("PanelHome/BtnRefresh"))->tap();
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(status(t, "PanelHome")->text(), t.T("ListUpdating"));
    t.find(QStringLiteral("PanelHome/BtnRefresh"))->tap();  // a second pull while one runs
    EXPECT_EQ(t.http.count(kHome), 2);
    t.http.flush();
    EXPECT_EQ(homeTeams(t).size(), 3);
    EXPECT_FALSE(status(t, "PanelHome")->visible());
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome"))->visible());

    t.http.forget(kHome);
    t.http.fail(kHome, RequestState::Error);
    t.find(QStringLiteral("PanelHome/BtnRefresh"))->tap();
    t.http.flush();
    EXPECT_EQ(homeTeams(t).size(), 3) << "the last good list stays";
    EXPECT_TRUE(status(t, "PanelHome")->text().startsWith(QStringLiteral("Offline")));
    EXPECT_FALSE(t.popupShown());
}

TEST(PullToRefresh, TodaySuperTipsAndHistoryRefreshWithoutLeavingTheScreen) {
    TestApp t;
    t.logIn();
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":5})");
    t.http.ok(kHome, homeList({1}));
    t.start();
    const std::string today = R"({"League":[)" + test::todayTipJson(11, "League", "1", 100) + "]}";
    t.http.ok(QStringLiteral("api/match/gettiptoday?ordering=2"), today);
    t.app().PanelMain->OnTodayClick2();
    t.app().PanelTip->Show();  // a detail over the screen stays too
    t.find(QStringLiteral("PanelToday/BtnRefresh"))->tap();
    EXPECT_EQ(t.http.count(QStringLiteral("api/match/gettiptoday?ordering=2")), 2) << "the ordering shown";
    EXPECT_TRUE(t.app().PanelTip->shown());
    EXPECT_FALSE(status(t, "PanelToday")->visible());

    t.http.ok(QStringLiteral("api/match/gettiphot"), "[" + test::superTipJson(21, 1, 100, "Pick") + "]");
    t.app().PanelMain->OnSuperTipClick();
    t.http.forget(QStringLiteral("api/match/gettiphot"));
    t.http.fail(QStringLiteral("api/match/gettiphot"), RequestState::TimedOut);
    t.find(QStringLiteral("PanelSuperTip/BtnRefresh"))->tap();
    EXPECT_TRUE(t.find(QStringLiteral("PanelSuperTip"))->visible());
    EXPECT_NE(t.app().PanelSuperTip->row(0), nullptr);
    EXPECT_TRUE(status(t, "PanelSuperTip")->text().startsWith(QStringLiteral("Offline")));

    t.http.answer(QStringLiteral("api/user/gethistory"), 200,
                  R"({"status_code":"00","data":[{"id":1,"coin":5,"note":"Gift"}],"meta":{"current_page":1},"links":{}})");
    t.app().OpenHistory();
    ASSERT_TRUE(t.app().PanelLichSu->shown());
    t.http.forget(QStringLiteral("api/user/gethistory"));
    t.http.fail(QStringLiteral("api/user/gethistory"), RequestState::Error);
    t.find(QStringLiteral("PanelLichSu/BtnRefresh"))->tap();
    EXPECT_TRUE(t.app().PanelLichSu->shown());
    EXPECT_EQ(t.app().PanelLichSu->GridXu->childCount(), 1);
    EXPECT_EQ(status(t, "PanelLichSu")->text(), QStringLiteral("Offline · updated 12:00"));
    EXPECT_FALSE(t.popupShown());
}

// ---- Kick-off reminders --------------------------------------------------------------------
// The kept tip kicks off at 19:45 server time (12:45 UTC); the clock starts at 12:00 UTC.

TEST(Reminders, ARemindersComesTheSetTimeBeforeKickOffAndItsTapOpensTheTip) {
    Bought b;
    b.unlock(RowKind::Home);
    ASSERT_TRUE(b.t.notifications.shown.empty());
    b.t.time.advance(29 * 60 * 1000);
    EXPECT_TRUE(b.t.notifications.shown.empty());
    b.t.time.advance(60 * 1000);
    ASSERT_EQ(b.t.notifications.shown.size(), 1u);
    const auto& n = b.t.notifications.shown.front();
    EXPECT_EQ(n.title, QStringLiteral("Home vs Guest"));
    EXPECT_EQ(n.body, QStringLiteral("League · kick-off at 12:45"));
    b.t.time.advance(60 * 60 * 1000);
    EXPECT_EQ(b.t.notifications.shown.size(), 1u) << "once";

    b.t.notifications.tap(n.key);
    EXPECT_TRUE(b.tip().shown());
    EXPECT_TRUE(b.tip().lblSaved->visible());
}

TEST(Reminders, TheSettingDecidesTheLeadTime) {
    struct Case {
        int minutes;
        int64_t firesAfterMs;
    };  // -1: never
    for (Case c : {Case{0, -1}, Case{15, 30 * 60 * 1000}, Case{60, 0}}) {
        Bought b;
        b.t.app().PanelSetting->SetReminder(c.minutes);
        b.unlock(RowKind::Home);
        if (c.firesAfterMs > 0) {
            b.t.time.advance(c.firesAfterMs - 1000);
            EXPECT_TRUE(b.t.notifications.shown.empty()) << c.minutes;
        }
        b.t.time.advance(2 * 60 * 60 * 1000);
        EXPECT_EQ(b.t.notifications.shown.size(), c.firesAfterMs < 0 ? 0u : 1u) << c.minutes;
    }
    // Changed while one is pending: rescheduled at the new lead.
    Bought b;
    b.unlock(RowKind::Home);
    b.t.app().PanelSetting->SetReminder(0);
    b.t.time.advance(2 * 60 * 60 * 1000);
    EXPECT_TRUE(b.t.notifications.shown.empty());
}

TEST(Reminders, RescheduledAtStartUpOnceOnlyAndCancelledAtLogOut) {
    Bought first;
    first.unlock(RowKind::Home);
    first.t.prefs.setInt(QStringLiteral("IsLogin"), 1);
    {
        TestApp t;
        sameDevice(first.t, t, 10 * 60 * 1000);  // 12:10
        t.start();
        EXPECT_EQ(t.app().offline().account(), 42);
        t.time.advance(19 * 60 * 1000);
        EXPECT_TRUE(t.notifications.shown.empty());
        t.time.advance(2 * 60 * 1000);
        ASSERT_EQ(t.notifications.shown.size(), 1u);
        // A later start does not remind of it again.
        TestApp again;
        sameDevice(t, again);
        again.start();
        again.time.advance(60 * 60 * 1000);
        EXPECT_TRUE(again.notifications.shown.empty());
    }
    // Log-out: pending reminders go, shown ones are closed.
    Bought b;
    b.unlock(RowKind::Home);
    b.t.app().PanelSetting->SetReminder(60);  // shown at once
    ASSERT_EQ(b.t.notifications.shown.size(), 1u);
    b.t.http.ok(QStringLiteral("api/user/getlogout"), "null");
    b.t.app().PanelOption->OnClickLogOut();
    EXPECT_EQ(b.t.notifications.closed, QStringList{KickoffReminders::keyOf(kTip)});
    Bought c;
    c.unlock(RowKind::Home);
    c.t.http.ok(QStringLiteral("api/user/getlogout"), "null");
    c.t.app().PanelOption->OnClickLogOut();
    c.t.time.advance(2 * 60 * 60 * 1000);
    EXPECT_TRUE(c.t.notifications.shown.empty());
}

TEST(Reminders, AMatchAlreadyUnderWayOrATipWithoutATimeGetsNone) {
    Bought b;
    b.t.time.setNow(QDateTime(QDate(2024, 3, 1), QTime(13, 0), QTimeZone::utc()));
    b.unlock(RowKind::Home);
    b.t.app().offline().keepTip(77, Json{{"id", 77}, {"end_time", "soon"}}, {});
    b.t.time.advance(3 * 60 * 60 * 1000);
    EXPECT_TRUE(b.t.notifications.shown.empty());
}

}  // namespace
}  // namespace md
