/*
 * Runs the unlock flow of a tip row against scripted server answers: a view request, a
 * confirmation if the tip must be paid for, then a pay request, and after a success the refresh of
 * the balance. UnlockFixture logs a user in and places one row; each test then scripts answers by
 * path, acts through the row or the notice's main button, and checks the requests, panels, texts
 * and look of the row. A table runs every answer through both requests and all row kinds. Further
 * tests cover lost or cancelled payments, repeated taps, rebuilt lists and leftover button
 * actions. Answers must be scripted before the action that sends the request, because by default
 * they arrive during the call.
 */
#include "core/panel_popup.h"
#include "tip_rows.h"
#include "tips/panel_tip.h"
#include "tips/tip_looks.h"

#include <gtest/gtest.h>

using namespace md;
using namespace md::test;

namespace {

constexpr int64_t kTipId = 3001;
// The confirmation tests expect this amount as the text "15,000", so the two have to change
// together.
constexpr int64_t kPrice = 15000;

// A logged-in Facebook user (so analytics events are recorded) with one priced row of a kind.
class UnlockFixture {
public:
    // The Facebook preference is set before the log-in, and the row is made last, when the user is
    // already in place.
    explicit UnlockFixture(RowKind kind, int isFee = 1, const std::string& title = "Pick") {
        t.prefs.setInt(QStringLiteral("LoginFacebook"), 1);
        t.logIn();
        // The balance refresh after a success; answered so that it adds no notice of its own.
        t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":985000})");
        row = makeRow(t, kind, kTipId, kPrice, isFee, title);
    }
    QString viewPath() const { return QStringLiteral("api/match/gettip/") + QString::number(kTipId); }
    QString payPath() const { return QStringLiteral("api/user/payformatch/") + QString::number(kTipId); }
    bool detailShown() const { return t.find(QStringLiteral("PanelTip"))->visible(); }
    // All conditions must hold together: the see label is shown, the price hidden and the button
    // recoloured. Not every kind of row has a FreeLabel, so its absence is accepted. The widgets
    // belong to `w`, and pointers found in it are valid only as long as `w` lives.
    bool unlockedLook() const {
        const auto w = row.widgets();
        const Widget* free = w->find(QStringLiteral("FreeLabel"));
        return w->find(QStringLiteral("SeeLabel"))->visible() && !w->find(QStringLiteral("lblTien"))->visible() &&
               w->find(QStringLiteral("BgBtnNap"))->color() == kUnlockedColor && (!free || !free->visible());
    }
    // This is not the plain opposite of unlockedLook: a row caught between the two looks satisfies
    // neither, so the tests can notice a half-finished restyle.
    bool pricedLook() const {
        const auto w = row.widgets();
        return !w->find(QStringLiteral("SeeLabel"))->visible() && w->find(QStringLiteral("lblTien"))->visible() &&
               w->find(QStringLiteral("BgBtnNap"))->color() == kPricedColor;
    }
    // The widget tree is a temporary that lives to the end of this statement, so the colour is
    // returned as a value and no widget pointer gets out.
    QColor buttonColor() const { return row.widgets()->find(QStringLiteral("BgBtnNap"))->color(); }
    bool seeShown() const { return row.widgets()->find(QStringLiteral("SeeLabel"))->visible(); }
    Widget* mainButton() const { return t.app().LoginNotice()->BtnMain; }
    Widget* balanceNote() const { return t.app().LoginNotice()->lblSoDu; }
    bool toastShown() const { return t.find(QStringLiteral("Toast"))->visible(); }
    QString toastText() const { return t.find(QStringLiteral("Toast/lblToast"))->text(); }

    // The app is declared before the row, since the row's handles point into it.
    TestApp t;
    RowUnderTest row;
};

// ---------------------------------------------------------------------------------------------
// How the shared answer handler routes each answer, for both requests and for every row kind.

enum class Expect { Detail, Confirm, NotEnough, Notice, Logout, Silent, Unreadable };

struct AnswerCase {
    const char* name;
    int http;  // 0: a transport failure of kind `state`
    RequestState state;
    // Usually a status code, with null standing for "00". The values "-", "00-nodata", "00-list"
    // and "<html>" are markers that script() turns into malformed or incomplete answers.
    const char* body;
    Expect expect;
    const char* noticeKey;  // for Expect::Notice
};

// Codes are matched as exact text, which is why "9" and " 00" are listed beside "09" and "00":
// they end in the general notice and are not read as the code they resemble. "00" and "10" both
// open the tip.
const AnswerCase kAnswers[] = {
    {"Ok00", 200, RequestState::Finished, nullptr, Expect::Detail, nullptr},
    {"Ok10", 200, RequestState::Finished, "10", Expect::Detail, nullptr},
    {"Confirm12", 200, RequestState::Finished, "12", Expect::Confirm, nullptr},
    {"NotEnough11", 200, RequestState::Finished, "11", Expect::NotEnough, nullptr},
    {"Code01", 200, RequestState::Finished, "01", Expect::Notice, "TKMK"},
    {"Code09", 200, RequestState::Finished, "09", Expect::Notice, "UorPInvalid"},
    {"Code16", 200, RequestState::Finished, "16", Expect::Notice, "DateOfBirth"},
    {"Code99", 200, RequestState::Finished, "99", Expect::Notice, "ServerFull"},
    // "21" has a notice of its own elsewhere, but not in this flow.
    {"Code21", 200, RequestState::Finished, "21", Expect::Notice, "ServerFull"},
    {"Code20", 200, RequestState::Finished, "20", Expect::Notice, "ServerFull"},
    {"CodeWithoutZero", 200, RequestState::Finished, "9", Expect::Notice, "ServerFull"},
    {"CodeWithBlank", 200, RequestState::Finished, " 00", Expect::Notice, "ServerFull"},
    {"NoCode", 200, RequestState::Finished, "-", Expect::Notice, "ServerFull"},
    {"Http401", 401, RequestState::Finished, "", Expect::Logout, nullptr},
    {"Http500", 500, RequestState::Finished, "", Expect::Notice, "ServerFull"},
    {"Http204", 204, RequestState::Finished, "", Expect::Silent, nullptr},
    {"TransportError", 0, RequestState::Error, nullptr, Expect::Notice, "Disconnect"},
    {"Aborted", 0, RequestState::Aborted, nullptr, Expect::Notice, "Disconnect"},
    {"ConnectionTimedOut", 0, RequestState::ConnectionTimedOut, nullptr, Expect::Notice, "Disconnect"},
    {"TimedOut", 0, RequestState::TimedOut, nullptr, Expect::Notice, "Disconnect"},
    {"NotJson", 200, RequestState::Finished, "<html>", Expect::Unreadable, nullptr},
    {"SuccessWithoutData", 200, RequestState::Finished, "00-nodata", Expect::Unreadable, nullptr},
    {"SuccessWithListData", 200, RequestState::Finished, "00-list", Expect::Unreadable, nullptr},
};

enum class Step { View, PayFromConfirmation };

// Turns a table row into one scripted answer for `path`. The order matters: transport failures
// come first, then other HTTP statuses with their raw body, then the markers, then the success
// codes with a detail. What remains, such as "99", is sent as a code with null data.
void script(FakeHttp& http, const QString& path, const AnswerCase& c) {
    if (c.http == 0) {
        http.fail(path, c.state, QStringLiteral("network down"));
        return;
    }
    const std::string body = c.body ? c.body : "00";
    if (c.http != 200) http.answer(path, c.http, body);
    else if (body == "<html>") http.answer(path, 200, body);
    else if (body == "-") http.answer(path, 200, R"({"data":null})");
    else if (body == "00-nodata") http.answer(path, 200, R"({"status_code":"00"})");
    else if (body == "00-list") http.answer(path, 200, R"({"status_code":"00","data":[1,2]})");
    else if (body == "00" || body == "10") http.ok(path, detailJson(int32_t(kTipId)), body);
    else http.ok(path, "null", body);
}

using UnlockParam = std::tuple<RowKind, Step, AnswerCase>;

class UnlockAnswer : public ::testing::TestWithParam<UnlockParam> {};

// In the view step the answer under test goes to the first request. In the pay step the view is
// first answered with "12", so that the confirmation opens and its button sends the payment. From
// there both steps share the same checks.
TEST_P(UnlockAnswer, EndsAsTheAnswerSays) {
    const auto& [kind, step, c] = GetParam();
    UnlockFixture f(kind);
    TestApp& t = f.t;
    if (step == Step::View) {
        script(t.http, f.viewPath(), c);
        f.row.view();
    } else {
        t.http.ok(f.viewPath(), "null", "12");
        script(t.http, f.payPath(), c);
        f.row.view();
        // Fatal on purpose: without the confirmation open, the click below would test nothing.
        ASSERT_TRUE(t.loginNoticeShown());
        f.mainButton()->click();
    }
    const QString sentPath = step == Step::View ? f.viewPath() : f.payPath();
    ASSERT_EQ(t.http.count(sentPath), 1);
    EXPECT_EQ(t.http.last(sentPath)->header(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-42"));
    // The kind of row decides the event names, so this also shows that the shared flow was started
    // with the right row's settings.
    EXPECT_TRUE(t.social.events.contains(step == Step::View ? f.row.viewEvent : f.row.payEvent));
    EXPECT_FALSE(t.loading()) << "the overlay ends hidden on every path";

    const bool confirmationWasOpen = step == Step::PayFromConfirmation;
    // A payment whose answer never came is reconciled with the server, which here holds the tip
    // unbought: the balance is the server's again and nothing was charged.
    const bool lost = confirmationWasOpen && c.http == 0;
    // The notice in the table, "Disconnect", applies only to a lost view request, so this case is
    // checked on its own and returns before the switch.
    if (lost) {
        // The single "12" scripted for the view answers this second request too, which is how the
        // server says the tip is still not bought.
        EXPECT_EQ(t.http.count(f.viewPath()), 2) << "the tip's state, asked again";
        EXPECT_EQ(t.http.count(QStringLiteral("api/user/profile")), 1) << "the balance is refreshed";
        EXPECT_EQ(t.popupText(), t.T("PaymentNotCharged"));
        EXPECT_TRUE(t.loginNoticeShown()) << "the confirmation stays bound to pay again";
        EXPECT_TRUE(f.pricedLook());
        return;
    }
    switch (c.expect) {
    case Expect::Detail:
        EXPECT_TRUE(f.detailShown());
        EXPECT_EQ(t.find(QStringLiteral("PanelTip/lblPredict"))->text(), QStringLiteral("Home win"));
        EXPECT_FALSE(t.loginNoticeShown());
        EXPECT_TRUE(f.unlockedLook());
        EXPECT_EQ(t.http.count(QStringLiteral("api/user/profile")), 1) << "the balance is refreshed";
        EXPECT_FALSE(t.popupShown());
        break;
    case Expect::Confirm: {
        EXPECT_TRUE(t.loginNoticeShown());
        QString expected = t.T("ConfirmText");
        expected.replace(QStringLiteral("{0}"), QStringLiteral("15,000"));
        EXPECT_EQ(t.loginNoticeText(), expected);
        EXPECT_EQ(t.find(QStringLiteral("PanelThongBaoLogin/lblBtnmain"))->text(), t.T("Agree"));
        // Exactly one action must be bound even when "12" comes back to the payment itself and the
        // confirmation is filled in a second time; two would send two payments on one click.
        EXPECT_EQ(f.mainButton()->actionCount(), 1);
        EXPECT_TRUE(f.pricedLook());
        break;
    }
    case Expect::NotEnough:
        EXPECT_FALSE(t.loginNoticeShown());
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T("NotEnoughCoin"));
        EXPECT_TRUE(f.pricedLook());
        break;
    case Expect::Notice:
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T(c.noticeKey));
        EXPECT_FALSE(f.detailShown());
        EXPECT_TRUE(f.pricedLook());
        // A refused payment leaves the confirmation open with the same action bound.
        EXPECT_EQ(t.loginNoticeShown(), confirmationWasOpen);
        // So the expected state depends on the step: for a refused view no confirmation is open,
        // while after a refused payment the user can press the same button again.
        break;
    case Expect::Logout:
        EXPECT_FALSE(t.app().IsLogin);
        EXPECT_FALSE(t.app().UserInfo.has_value());
        // The default of -1 shows that 0 was really written and that the key is not just missing.
        EXPECT_EQ(t.prefs.getInt(QStringLiteral("IsLogin"), -1), 0);
        EXPECT_TRUE(t.find(QStringLiteral("PanelLogin"))->visible());
        EXPECT_FALSE(t.loginNoticeShown());
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T("SessionExpired"));
        break;
    case Expect::Silent:
        // An empty 204 answer is neither a success nor an error for the user, so the row keeps its
        // price and nothing is shown.
        EXPECT_FALSE(t.popupShown());
        EXPECT_FALSE(f.detailShown());
        EXPECT_TRUE(f.pricedLook());
        break;
    case Expect::Unreadable:
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T("Unreadable"));
        EXPECT_FALSE(f.detailShown());
        EXPECT_TRUE(f.pricedLook());
        EXPECT_FALSE(t.log.debugLines.isEmpty()) << "the decoding error is logged";
        break;
    }
    // The unlock answers write no failure line of their own.
    EXPECT_FALSE(t.log.anyContains(QStringLiteral("Negotiation Request Finished with Error!")));
    EXPECT_FALSE(t.log.anyContains(QStringLiteral("Negotiation Request Aborted!")));
    // Only an opened tip may ask for the balance. Lost payments ask for it as well, but they
    // returned earlier and never reach this line.
    if (c.expect != Expect::Detail) EXPECT_EQ(t.http.count(QStringLiteral("api/user/profile")), 0);
}

// Combines every row kind with both steps and every answer. The name is put together from the
// three, for example Home_Pay_Code99, so a failure tells at once which combination broke.
INSTANTIATE_TEST_SUITE_P(Rows, UnlockAnswer,
                         ::testing::Combine(::testing::Values(RowKind::Home, RowKind::Super, RowKind::Today),
                                            ::testing::Values(Step::View, Step::PayFromConfirmation),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const ::testing::TestParamInfo<UnlockParam>& info) {
                             return std::string(kindName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == Step::View ? "_View_" : "_Pay_") + std::get<2>(info.param).name;
                         });

// ---------------------------------------------------------------------------------------------

class UnlockRow : public ::testing::TestWithParam<RowKind> {};

TEST_P(UnlockRow, LoggedOutShowsTheLogInPromptAndSendsNothing) {
    UnlockFixture f(GetParam());
    f.t.app().IsLogin = false;
    f.t.app().UserInfo.reset();
    // The tap goes through the list like a real one, so the log-in check is tested from the button
    // onwards.
    f.row.tap();
    EXPECT_TRUE(f.t.http.sent.empty());
    EXPECT_TRUE(f.t.social.events.isEmpty());
    EXPECT_TRUE(f.t.loginNoticeShown());
    EXPECT_EQ(f.t.loginNoticeText(), f.t.T("NeedLogin"));
    f.mainButton()->click();
    EXPECT_TRUE(f.t.find(QStringLiteral("PanelLogin"))->visible());
}

// The complete paid path, in order: tap, view answered "12", confirmation with price and balance,
// payment, detail, new balance.
TEST_P(UnlockRow, PaidUnlockRunsViewConfirmPayAndRefreshesTheBalance) {
    UnlockFixture f(GetParam());
    TestApp& t = f.t;
    t.http.ok(f.viewPath(), "null", "12");
    t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
    f.row.tap();  // the row's own button
    ASSERT_EQ(t.http.count(f.payPath()), 0);
    // The confirmation shows the price and, under it, the balance the user holds now.
    EXPECT_TRUE(f.balanceNote()->visible());
    // 1,000 is the balance from the log-in. It is lower than the price, and yet the confirmation
    // opens: whether the coins suffice is for the server's answer to say.
    EXPECT_EQ(f.balanceNote()->text(), t.T("YourBalance").replace(QStringLiteral("{0}"), QStringLiteral("1,000")));
    EXPECT_FALSE(f.toastShown());
    f.mainButton()->click();
    ASSERT_EQ(t.http.count(f.payPath()), 1);
    // The charge must never be repeated by the network layer; the view may be.
    EXPECT_TRUE(t.http.last(f.payPath())->request.sendOnce);
    // Reading a tip's state twice costs nothing, whereas a payment repeated on a broken connection
    // could charge the user twice.
    EXPECT_FALSE(t.http.last(f.viewPath())->request.sendOnce);
    EXPECT_TRUE(f.detailShown());
    EXPECT_TRUE(f.unlockedLook());
    EXPECT_FALSE(t.loginNoticeShown());
    // The amount is the one the server sent. Taking the price from the old balance would give
    // 1,000 - 15,000, so this would notice a balance worked out on the device.
    EXPECT_EQ(t.app().UserInfo->Coin, 985000);
    EXPECT_EQ(t.social.events, (QStringList{f.row.viewEvent, f.row.payEvent}));
    // The new balance: in the header chip, and in a short message that goes by itself.
    EXPECT_TRUE(t.find(QStringLiteral("PanelMain/CoinChip"))->visible());
    EXPECT_EQ(t.find(QStringLiteral("PanelMain/CoinChip/lblCoin"))->text(), QStringLiteral("985,000"));
    EXPECT_TRUE(f.toastShown());
    EXPECT_EQ(f.toastText(), t.T("BalanceNow").replace(QStringLiteral("{0}"), QStringLiteral("985,000")));
    // Checks both sides of the limit: one millisecond before the time is up the message is still
    // there, and at exactly kToastMs it is gone.
    t.time.advance(PanelManager::kToastMs - 1);
    EXPECT_TRUE(f.toastShown());
    t.time.advance(1);
    EXPECT_FALSE(f.toastShown());
}

TEST_P(UnlockRow, NoBalanceMessageWithoutAPaymentOrWithoutTheNewBalance) {
    UnlockFixture f(GetParam(), /*isFee=*/1);
    TestApp& t = f.t;
    // Answers for the same path are used in the order they were scripted. The first view gets the
    // content at once, the second gets "12" and leads to the payment.
    t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
    t.http.ok(f.viewPath(), "null", "12");
    t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
    t.http.answer(QStringLiteral("api/user/profile"), 500, "");  // after the fixture's first answer
    // Content the user had already paid for: the view answers with it at once, nothing is charged.
    f.row.view();
    // The balance refresh succeeds here, so the missing message is due to there having been no
    // payment and not to a missing balance.
    EXPECT_TRUE(f.detailShown());
    EXPECT_FALSE(f.toastShown());
    // A payment whose balance refresh fails: the balance is unknown, so no message claims one.
    f.row.view();
    // This time the payment succeeds but the profile request gets the 500, so the amount left
    // after the charge is not known.
    f.mainButton()->click();
    EXPECT_TRUE(f.detailShown());
    EXPECT_FALSE(f.toastShown());
}

TEST_P(UnlockRow, FreeTipAnsweredAtOnceKeepsItsLookButRefreshesTheBalance) {
    UnlockFixture f(GetParam(), /*isFee=*/0);
    // Read before the view, because the test only requires that a free row's colour stays the
    // same, whatever that colour is.
    const QColor before = f.buttonColor();
    f.t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
    f.row.view();
    EXPECT_TRUE(f.detailShown());
    EXPECT_EQ(f.buttonColor(), before);
    EXPECT_FALSE(f.seeShown());
    // The refresh follows from the tip having opened, not from a charge, so it is sent for a free
    // tip too.
    EXPECT_EQ(f.t.http.count(QStringLiteral("api/user/profile")), 1);
}

TEST_P(UnlockRow, AnswerForARowRebuiltMeanwhileStillShowsTheDetail) {
    UnlockFixture f(GetParam());
    TestApp& t = f.t;
    // Answers are now held back until flush(), which leaves a gap between the request and its
    // answer in which the row can be destroyed.
    t.http.immediate = false;
    t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
    f.row.view();
    // The list is rebuilt before the answer comes: the old row is destroyed.
    t.app().PanelHome->Init(std::vector<TipHome>{});
    // All three screens are emptied, so the one holding the row is covered whatever the kind.
    // After this the handles in `f.row` point to destroyed objects and must not be used.
    t.app().PanelToday->Init(TodayGroups{});
    t.app().PanelSuperTip->Reset();
    // The answer now arrives with its row gone: the flow has to open the detail without touching
    // the row, and the overlay must still be taken down.
    t.http.flush();
    EXPECT_TRUE(f.detailShown());
    EXPECT_FALSE(t.loading());
}

TEST_P(UnlockRow, FailedPaymentKeepsTheConfirmationBoundToPayAgain) {
    UnlockFixture f(GetParam());
    TestApp& t = f.t;
    t.http.ok(f.viewPath(), "null", "12");
    // The two pay answers are used in turn: the first click gets the 500, the second gets the
    // content.
    t.http.answer(f.payPath(), 500, "");
    t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
    f.row.view();
    f.mainButton()->click();
    EXPECT_TRUE(t.loginNoticeShown());
    // One action, not two: the failure must neither remove the payment from the button nor bind it
    // again on top of itself.
    EXPECT_EQ(f.mainButton()->actionCount(), 1);
    EXPECT_TRUE(f.balanceNote()->visible());
    EXPECT_FALSE(f.toastShown());
    f.mainButton()->click();
    EXPECT_EQ(t.http.count(f.payPath()), 2);
    EXPECT_TRUE(f.detailShown());
}

// A pay request whose connection dropped may have been charged or not: the server's balance and the
// tip's own state (a view request, never a second payment) tell which, and the user is told that.
TEST_P(UnlockRow, APaymentWhoseAnswerIsLostIsReconciledWithTheServer) {
    // The same lost answer is played with both possible truths on the server, each in a new
    // fixture.
    for (bool charged : {false, true}) {
        UnlockFixture f(GetParam());
        TestApp& t = f.t;
        t.http.ok(f.viewPath(), "null", "12");
        // If charged, the second view request gets the content. Otherwise "12" is the only
        // scripted view answer and serves again, which means the tip is still to be paid.
        if (charged) t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
        t.http.fail(f.payPath(), RequestState::Error, QStringLiteral("Connection closed"));
        t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
        // The answer scripted by the fixture would be used first, so it is removed to let the 700
        // below be the balance the reconciliation finds.
        t.http.forget(QStringLiteral("api/user/profile"));
        t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":700})");
        f.row.view();
        f.mainButton()->click();
        // Still one payment: finding out what happened must not itself send another.
        EXPECT_EQ(t.http.count(f.payPath()), 1) << charged;
        EXPECT_EQ(t.http.count(f.viewPath()), 2) << charged;
        EXPECT_EQ(t.app().UserInfo->Coin, 700) << "the server's balance, charged: " << charged;
        EXPECT_FALSE(t.loading());
        if (charged) {
            EXPECT_TRUE(f.detailShown());
            EXPECT_TRUE(f.unlockedLook());
            EXPECT_FALSE(t.loginNoticeShown());
            EXPECT_FALSE(t.popupShown());
            // The tip is open and the confirmation closed, so the rest of the loop, which pays
            // again, applies only to the uncharged case.
            continue;
        }
        EXPECT_EQ(t.popupText(), t.T("PaymentNotCharged"));
        EXPECT_FALSE(f.unlockedLook());
        f.mainButton()->click();  // the confirmation still pays, once
        EXPECT_EQ(t.http.count(f.payPath()), 2);
        // The second payment takes the next scripted answer, the content, so the tip opens and has
        // been paid for once.
        EXPECT_TRUE(f.detailShown());
    }
}

// Cancel while the pay request is out: the server is asked in the background what is true, and the
// answer that comes later is dropped.
TEST_P(UnlockRow, ACancelledPaymentIsReconciledWithoutTheOverlay) {
    UnlockFixture f(GetParam());
    TestApp& t = f.t;
    t.http.ok(f.viewPath(), "null", "12");
    // The first view answer opens the confirmation; this second one is for the reconciliation and
    // says that the payment did go through.
    t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
    t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
    t.http.forget(QStringLiteral("api/user/profile"));
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":700})");
    f.row.view();
    // Switched only after the view, so the confirmation is already open and just the payment is
    // left waiting.
    t.http.immediate = false;
    f.mainButton()->click();
    ASSERT_TRUE(t.loading());
    // Cancelling ends the wait for the user but cannot call back a request already sent, so the
    // app has to ask whether it was charged.
    t.app().CancelWait();
    EXPECT_FALSE(t.loading()) << "the reconciliation runs in the background";
    t.http.flush();
    EXPECT_EQ(t.http.count(f.payPath()), 1);
    EXPECT_TRUE(f.detailShown()) << "the server had charged: the tip opens";
    EXPECT_EQ(t.app().UserInfo->Coin, 700);
    // The payment's own answer arrives after the cancel and is dropped with this log line; the
    // detail was opened by the second view request.
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Answer dropped (cancelled, payment)")));
}

// Guards against paying twice by double tap, and against the opposite mistake of leaving the
// button dead once the answer is in.
TEST_P(UnlockRow, ASecondTapWhileThePaymentIsOutSendsNothingAndTheAnswerRearmsIt) {
    UnlockFixture f(GetParam());
    TestApp& t = f.t;
    t.http.ok(f.viewPath(), "null", "12");
    t.http.fail(f.payPath(), RequestState::Error, QStringLiteral("Connection closed"));
    t.http.ok(f.payPath(), detailJson(int32_t(kTipId)));
    f.row.view();
    t.http.immediate = false;
    f.mainButton()->click();
    // The first payment is still unanswered, so this click must be ignored and not queued for
    // later.
    f.mainButton()->click();
    EXPECT_EQ(t.http.count(f.payPath()), 1);
    // This delivers the failed payment and also the requests that reconcile it, since the
    // resulting popup is checked right after. The view is still answered "12", so nothing was
    // charged.
    t.http.flush();
    EXPECT_EQ(t.popupText(), t.T("PaymentNotCharged"));
    // The button works again now that the outcome is known, and this click sends the second and
    // last payment.
    f.mainButton()->click();
    t.http.flush();
    EXPECT_EQ(t.http.count(f.payPath()), 2);
    EXPECT_TRUE(f.detailShown());
}

INSTANTIATE_TEST_SUITE_P(Rows, UnlockRow, ::testing::Values(RowKind::Home, RowKind::Today, RowKind::Super),
                         [](const auto& info) { return std::string(kindName(info.param)); });

// ---------------------------------------------------------------------------------------------

struct TitleCase {
    const char* name;
    RowKind kind;
    const char* title;
    const char* heading;
};

class UnlockHeading : public ::testing::TestWithParam<TitleCase> {};

// The view answers with the content directly, so the heading is checked without a confirmation in
// between.
TEST_P(UnlockHeading, DetailPanelShowsTheRowKindsTitle) {
    const auto& c = GetParam();
    UnlockFixture f(c.kind, 1, c.title);
    f.t.http.ok(f.viewPath(), detailJson(int32_t(kTipId)));
    f.row.view();
    ASSERT_TRUE(f.detailShown());
    EXPECT_EQ(f.t.find(QStringLiteral("PanelTip/lblTop"))->text(), QString::fromUtf8(c.heading));
}

// Only Super rows have a title of their own, and an empty one falls back to "TIP". For the other
// kinds makeRow does not use the title at all, so "ignored" must not appear.
INSTANTIATE_TEST_SUITE_P(Titles, UnlockHeading,
                         ::testing::Values(TitleCase{"SuperTipTitle", RowKind::Super, "Derby special", "Derby special"},
                                           TitleCase{"EmptySuperTipTitle", RowKind::Super, "", "TIP"},
                                           TitleCase{"HomeRow", RowKind::Home, "ignored", "TIP"},
                                           TitleCase{"TodayRow", RowKind::Today, "ignored", "TIP"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

// The log-in notice's main action belongs to its last use only.
TEST(UnlockConfirmation, MainActionIsReplacedOnEveryUse) {
    // The quit prompt, the payment confirmation and the log-in prompt share one notice and one
    // main button. An action left over from an earlier use would quit the app or pay when the user
    // agreed to something else.
    UnlockFixture f(RowKind::Home);
    TestApp& t = f.t;
    t.app().Login();  // the home screen is showing
    ASSERT_TRUE(t.app().PanelHome->shown());

    t.app().OnBackKey();
    ASSERT_TRUE(t.loginNoticeShown());
    EXPECT_EQ(t.loginNoticeText(), t.T("Quit"));
    // One action is the starting point for the counts below: if uses added actions instead of
    // replacing them, the next count would be 2.
    EXPECT_EQ(f.mainButton()->actionCount(), 1);
    EXPECT_FALSE(f.balanceNote()->visible());

    // The quit prompt is still open when the row asks for confirmation.
    t.http.ok(f.viewPath(), "null", "12");
    t.http.ok(f.payPath(), "null", "99");
    f.row.view();
    EXPECT_EQ(f.mainButton()->actionCount(), 1);
    // The payment is refused with "99", which leaves the confirmation open and its pay action
    // bound for the next part of the test.
    f.mainButton()->click();
    EXPECT_EQ(t.device.quits, 0) << "the quit action did not survive";
    EXPECT_EQ(t.http.count(f.payPath()), 1);

    // Logged out, the same row asks for a log-in instead; its main button opens the log-in screen only.
    t.app().IsLogin = false;
    // The pay action is still on the button at this moment, so opening the log-in prompt has to
    // replace it.
    f.row.view();
    EXPECT_EQ(t.loginNoticeText(), t.T("NeedLogin"));
    EXPECT_FALSE(f.balanceNote()->visible()) << "the balance line belongs to the confirmation only";
    EXPECT_EQ(f.mainButton()->actionCount(), 1);
    f.mainButton()->click();
    EXPECT_EQ(t.device.quits, 0);
    // The count is still the 1 from the confirmation, so the click on the log-in prompt did not
    // run the old action.
    EXPECT_EQ(t.http.count(f.payPath()), 1) << "the payment was not sent again";
    EXPECT_TRUE(t.find(QStringLiteral("PanelLogin"))->visible());
}

// The today rows carry a 64-bit fee flag: any value but 0 is a paid tip, also one beyond 32 bits.
TEST(UnlockToday, WideFeeFlagStillRestylesTheRow) {
    // UnlockFixture is not used because makeRow takes the fee flag as an int, which cannot carry
    // the wide value needed here.
    TestApp t;
    t.logIn();
    t.http.ok(QStringLiteral("api/user/profile"), R"({"id":42,"coin":1})");
    // 4294967296 is 2 to the power of 32, and its lower 32 bits are all zero. Cut down to 32 bits
    // anywhere on the way, it would read as 0 and the tip would pass for free.
    const Json data = Json::parse(R"({"g":[)" + todayTipJson(kTipId, "League", "4294967296", kPrice) + "]}");
    t.app().PanelToday->Init(decodeTodayGroups(data));
    TodayTipItem* item = t.app().PanelToday->header(0)->row(0);
    // The row must start with the priced colour, otherwise the change checked below would prove
    // nothing.
    ASSERT_EQ(item->widgets()->find(QStringLiteral("BgBtnNap"))->color(), kPricedColor);
    t.http.ok(QStringLiteral("api/match/gettip/3001"), detailJson(3001));
    item->ClickXemTip();
    // A free tip keeps its look when opened, as the free-tip test above shows, so the new colour
    // means the flag was still seen as paid when the answer came.
    EXPECT_EQ(item->widgets()->find(QStringLiteral("BgBtnNap"))->color(), kUnlockedColor);
    EXPECT_TRUE(item->widgets()->find(QStringLiteral("SeeLabel"))->visible());
}

}  // namespace
