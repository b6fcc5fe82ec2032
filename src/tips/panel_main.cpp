#include "tips/panel_main.h"

#include "core/panel_manager.h"
#include "platform/format.h"
#include "tips/data_super_tip.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_today.h"
#include "tips/today_tip.h"

namespace md {

namespace {
// Both fetches write the failure's debug-log line and log out for good on a refused token.
const AnswerPolicy kFetchPolicy{Logout::StoreZero, true};

QString textOf(const Json& v) {
    if (v.is_null()) return {};
    return QString::fromStdString(v.is_string() ? v.get<std::string>() : v.dump());
}
}  // namespace

using K = Widget::Kind;

const ScreenTable<PanelMain> PanelMain::table{"PanelMain", {
    {"BtnLogin", K::Button, &PanelMain::BtnLogin, MD_APP(ClickLoginTogg)},
    // The balance of the logged-in user, beside the screens' headers.
    {"CoinChip", K::Panel, &PanelMain::CoinChip},
    {"CoinChip/lblCoin", K::Label, &PanelMain::lblCoin},
    {"BtnHome", K::Toggle, &PanelMain::BtnHome, MD_APP(HomePanelClick)},
    {"BtnToday", K::Toggle, &PanelMain::BtnToday, MD_OP(PanelMain, OnTodayClick)},
    {"BtnTips", K::Toggle, &PanelMain::BtnTips, MD_OP(PanelMain, OnSuperTipClick)},
    {"BtnLive", K::Button, &PanelMain::BtnLive, MD_OP(PanelMain, ClickLive)},
    {"BtnChat", K::Button, &PanelMain::BtnChat, MD_OP(PanelMain, OpenChat)},
    {"BtnOption", K::Button, &PanelMain::BtnOption, MD_OP(PanelMain, ClickOption)},
    {"Vang0", K::Sprite}, {"Vang1", K::Sprite}, {"Vang2", K::Sprite},
    {"Vang3", K::Sprite}, {"Vang4", K::Sprite}, {"Vang5", K::Sprite},
}, {
    MD_OP(PanelMain, ConfgBotom),
    MD_OP(PanelMain, OnTodayClick2),
    MD_OP(PanelMain, OnClickChat),
}};

PanelMain::PanelMain(PanelManager& app, Widget* panel) : Screen(app, panel) {
    bind(table);
    for (Widget* w : panel->children())
        if (w->kind() == K::Sprite) Vang.push_back(w);
    // The bar opens on the home tab; from then on every tab action moves the one marker.
    ConfgBotom(0);
    // The chip follows the account each time the bar comes with a screen, and every balance refresh.
    panel->onVisibility([this](bool shown) {
        if (shown) ShowBalance();
    });
    for (Widget* tab : {BtnHome, BtnToday, BtnTips}) {
        tab->setGroup(&tabs_);
        tab->setSwitchOnTap(false);
    }
}

void PanelMain::ConfgBotom(int id) {
    for (size_t i = 0; i < Vang.size(); ++i) Vang[i]->setVisible(int(i) == id);
}

void PanelMain::ShowBalance() {
    const bool held = app_.IsLogin && app_.UserInfo;
    lblCoin->setText(held ? formatCoinsOrZero(app_.UserInfo->Coin) : QString());
    CoinChip->setVisible(held);
}

void PanelMain::OnTodayClick() { FetchToday(1); }

void PanelMain::OnTodayClick2() { FetchToday(2); }

void PanelMain::FetchToday(int ordering, bool quiet) {
    // The screen holds the new ordering even if the fetch fails.
    app_.PanelToday->Id = ordering;
    BtnToday->setOn(true);
    if (quiet) app_.PanelToday->Status.Updating();
    else app_.PanelLoading->show();
    // An answer that comes after the user opened another screen with the bar updates the list
    // without calling them back, as a refresh does.
    const uint64_t opened = app_.BarScreensOpened;
    app_.api().send(Endpoint::get(QStringLiteral("api/match/gettiptoday?ordering=") + QString::number(ordering)),
                    [this, ordering, quiet, opened](const Answer& a) {
                        OnTodayRequestFinished(a, ordering, quiet || app_.BarScreensOpened != opened);
                    });
    app_.LogEvent(ordering == 1 ? QStringLiteral("TodayClick_League") : QStringLiteral("TodayClick_Time"));
    ConfgBotom(1);
}

void PanelMain::RefreshToday() {
    if (app_.PanelToday->Status.updating()) return;
    FetchToday(app_.PanelToday->Id == 2 ? 2 : 1, true);
}

void PanelMain::OnSuperTipClick() {
    if (!app_.IsLogin) {
        ConfgBotom(2);
        app_.ShowLoginPrompt();
        return;
    }
    FetchSuperTips(false);
}

void PanelMain::RefreshSuperTips() {
    if (!app_.IsLogin || app_.PanelSuperTip->Status.updating()) return;
    FetchSuperTips(true);
}

void PanelMain::FetchSuperTips(bool quiet) {
    BtnTips->setOn(true);
    ConfgBotom(2);
    if (quiet) app_.PanelSuperTip->Status.Updating();
    else app_.PanelLoading->show();
    const int store = 1;
    const uint64_t opened = app_.BarScreensOpened;  // as for today's tips
    app_.api().send(
        Endpoint::get(QStringLiteral("api/match/gettiphot?store=") + QString::number(store) + QStringLiteral("&is_global=1")),
        [this, quiet, opened](const Answer& a) { OnSuperTipRequestFinished(a, quiet || app_.BarScreensOpened != opened); });
    app_.LogEvent(QStringLiteral("SuperTipClick"));
}

void PanelMain::ClickLive() {
    app_.OpenLive();
    ConfgBotom(5);
}

void PanelMain::ClickOption() { app_.OpenMenu(); }

void PanelMain::OnClickChat() {
    ConfgBotom(3);
    app_.ChatPanel();
}

void PanelMain::OpenChat() { app_.OpenChat(); }

void PanelMain::OnTodayRequestFinished(const Answer& a, int ordering, bool quiet) {
    const KeptList kind = ordering == 2 ? KeptList::TodayByTime : KeptList::TodayByLeague;
    PanelToday& screen = *app_.PanelToday;
    if (!a.ok()) {
        // A refresh over the list on screen keeps it; without a network the kept copy shows.
        if ((!quiet || screen.shown()) && app_.ShowKeptList(kind, a)) return;
        screen.Status.Clear();
        app_.ApplyFailure(a, kFetchPolicy);
        return;
    }
    app_.Guard([&] {
        if (!a.envelope.contains("data")) throw DecodeError("today's tips: the answer carries no data");
        const Json& data = a.data();
        // JSON null is no map at all: an empty screen.
        std::optional<TodayGroups> groups;
        if (!data.is_null()) groups = decodeTodayGroups(data);
        screen.Init(std::move(groups));
        app_.offline().keep(kind, data);
        app_.offline().setShownFromDevice(kind, false);
        screen.Status.Clear();
        if (!quiet) app_.ToDay();
        app_.PanelLoading->hide();
    });
    if (screen.Status.updating()) screen.Status.Clear();
}

void PanelMain::OnSuperTipRequestFinished(const Answer& a, bool quiet) {
    PanelSuperTip& screen = *app_.PanelSuperTip;
    if (!a.ok()) {
        if ((!quiet || screen.shown()) && app_.ShowKeptList(KeptList::SuperTips, a)) return;
        screen.Status.Clear();
        app_.ApplyFailure(a, kFetchPolicy);
        return;
    }
    if (screen.Status.updating()) screen.Status.Clear();
    app_.Guard([&] {
        // Decoded before the list is cleared, so an unreadable answer leaves the screen as it was.
        std::optional<std::vector<DataSuperTip>> list;
        const Json& data = a.data();
        const bool noText = data.is_null() || (data.is_string() && data.get_ref<const std::string&>().empty());
        if (!noText) list = decodeList<DataSuperTip>(data);
        app_.PanelSuperTip->Reset();
        app_.PanelSuperTip->InitTip(list);
        auto message = a.envelope.find("message");
        if (message != a.envelope.end()) {
            const QString text = textOf(*message);
            if (!text.isEmpty()) app_.PanelSuperTip->SetEmptyNotice(text);
        }
        app_.offline().keep(KeptList::SuperTips, data);
        app_.offline().setShownFromDevice(KeptList::SuperTips, false);
        if (!quiet) app_.SuperTip();
        app_.PanelLoading->hide();
    });
}

}  // namespace md
