#include "tips/tip_unlock.h"

#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/format.h"
#include "platform/widgets.h"
#include "tips/panel_tip.h"
#include "tips/tip_detail.h"

#include <array>

namespace md {

namespace {
// Codes that get the status-code notice here; every other refusal reads "ServerFull".
bool routedToStatusNotice(const std::string& code) {
    static const std::array<const char*, 14> codes{"01", "02", "03", "04", "05", "06", "07",
                                                   "08", "09", "13", "14", "15", "16", "99"};
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}
}  // namespace

TipUnlock::TipUnlock(PanelManager& app, UnlockKind kind, const ListRow& row, std::function<void()> restyle)
    : app_(app), kind_(std::move(kind)), row_(&row), restyle_(std::move(restyle)) {}

TipUnlock::TipUnlock(PanelManager& app, UnlockKind kind) : app_(app), kind_(std::move(kind)) {}

void TipUnlock::View(const UnlockTip& tip) {
    if (!app_.IsLogin && app_.OpenKeptTip(tip.id)) return;
    Send(QStringLiteral("api/match/gettip/"), kind_.viewEvent, tip, false);
}

void TipUnlock::Pay(const UnlockTip& tip) { Send(QStringLiteral("api/user/payformatch/"), kind_.payEvent, tip, true); }

void TipUnlock::Send(const QString& path, const QString& event, const UnlockTip& tip, bool paying) {
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    if (paying && payOut_) {
        if (*payOut_) return;
        *payOut_ = true;
    }
    Endpoint e = Endpoint::get(path + QString::number(tip.id));
    e.alsoSuccess("10");
    // A payment costs coins: the network layer must never send it twice.
    if (paying) e.once();
    // The content the user paid for is kept on the device, never in a log.
    e.noLog();
    // A copy of the flow travels with the request: the row may be gone when the answer comes, and
    // then the answer only lacks the restyle.
    TipUnlock flow = *this;
    flow.paying_ = paying;
    // The row's own flow names its row; a copy that travelled with a request (a confirmation's) keeps
    // the row it was sent for, which may be gone by now.
    if (!sent_ && row_) flow.alive_ = row_->liveness();
    flow.sent_ = true;
    RequestOptions options{paying ? Purpose::Payment : Purpose::TipDetail, true};
    // A payment cancelled (or left) while it was out may have been charged all the same: the server
    // is asked what is true, without the overlay, and the user told.
    if (paying)
        options.onDropped = [flow, tip](Drop why) mutable {
            if (flow.payOut_) *flow.payOut_ = false;
            if (why != Drop::LoggedOut) flow.Reconcile(tip, false);
        };
    app_.api().send(e, std::move(options),
                    [flow = std::move(flow), tip](const Answer& a) mutable { flow.OnRequesClickTipFinished(tip, a); });
    app_.LogEvent(event);
}

void TipUnlock::OnRequesClickTipFinished(const UnlockTip& tip, const Answer& a) {
    if (paying_ && payOut_) *payOut_ = false;
    if (a.kind == AnswerKind::Ok) {
        app_.Guard([&] {
            const TipDetail detail = decodeRecord<TipDetail>(a.data());
            // Only the fields the tip screen reads go to the device: an answer padded with other
            // members (200,000 keys) would otherwise be written, and read back, whole.
            if (tip.paid) app_.offline().keepTip(tip.id, recordMembers<TipDetail>(a.data()), tip.title);
            app_.PanelTip->Init(detail, tip.title);
            app_.PanelThongBaoLogin->hide();
            app_.PanelTip->Show();
            if (tip.isFee != 0 && !alive_.expired() && restyle_) restyle_();
            // Coins were spent only when the pay request succeeded: then the new balance is announced.
            app_.CapNhapTien(paying_);
        });
        return;
    }
    if (a.kind != AnswerKind::StatusCode) {
        // A payment whose answer was lost or timed out may have been charged: the server is asked.
        if (paying_ && a.transportFailure() && !reconciling_) {
            Reconcile(tip, true);
            return;
        }
        // Without a network a bought tip opens from the device; a payment whose answer was lost is
        // told as such, never covered by a kept copy.
        if (!paying_ && a.unreachable() && app_.OpenKeptTip(tip.id)) return;
        app_.ApplyFailure(a, AnswerPolicy{Logout::StoreZero, false});
        return;
    }
    if (a.code == "12" && reconciling_) {
        // The server holds the tip unbought: the payment did not go through. The confirmation, if
        // still open, stays bound to pay again.
        app_.Notice(QT_TRID_NOOP("PaymentNotCharged"));
        return;
    }
    if (a.code == "12") {
        QString text = tip.priceKnown ? app_.T(QT_TRID_NOOP("ConfirmText")) : app_.T(QT_TRID_NOOP("ConfirmTextNoPrice"));
        text.replace(QStringLiteral("{0}"), formatCoins(tip.price));
        TipUnlock confirmed = *this;
        confirmed.payOut_ = std::make_shared<bool>(false);
        UnlockTip priced = tip;
        priced.paid = priced.paid || !tip.priceKnown;
        app_.LoginNotice()->Ask(
            text, [self = std::move(confirmed), tip = priced]() mutable { self.Pay(tip); }, app_.T(QT_TRID_NOOP("Agree")));
        if (app_.UserInfo)
            app_.LoginNotice()->SetNote(
                app_.T(QT_TRID_NOOP("YourBalance")).replace(QStringLiteral("{0}"), formatCoinsOrZero(app_.UserInfo->Coin)));
        return;
    }
    if (a.code == "11") {
        app_.PanelThongBaoLogin->hide();
        app_.Notice(QT_TRID_NOOP("NotEnoughCoin"));
        return;
    }
    if (a.hasCode && routedToStatusNotice(a.code)) app_.MessageError(a.code);
    else app_.Notice(QT_TRID_NOOP("ServerFull"));
}

void TipUnlock::Reconcile(const UnlockTip& tip, bool foreground) {
    // The balance the server keeps, and the tip's own state: bought (the tip opens, the new balance
    // is told) or not (nothing was charged).
    app_.CapNhapTien();
    Endpoint e = Endpoint::get(QStringLiteral("api/match/gettip/") + QString::number(tip.id));
    e.alsoSuccess("10");
    e.noLog();
    TipUnlock check = *this;
    check.paying_ = true;
    check.reconciling_ = true;
    app_.api().send(e, {Purpose::Payment, foreground},
                    [check = std::move(check), tip](const Answer& a) mutable { check.OnRequesClickTipFinished(tip, a); });
}

}  // namespace md
