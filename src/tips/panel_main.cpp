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

const ScreenTable<PanelMain> PanelMain::table{"PanelMain",
                                              {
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
                                                  {"Vang0", K::Sprite},
                                                  {"Vang1", K::Sprite},
                                                  {"Vang2", K::Sprite},
                                                  {"Vang3", K::Sprite},
                                                  {"Vang4", K::Sprite},
                                                  {"Vang5", K::Sprite},
                                              },
                                              {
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

namespace {
// A fetch for the tab the user chose waits in the foreground; a refresh runs under the list on view,
// which it belongs to (leaving the screen abandons it, and its line then goes).
RequestOptions fetchOptions(bool quiet, Purpose refresh, Screen& screen, ListStatus& status) {
    if (!quiet) return {Purpose::BarScreen, true};
    status.Updating();
    return {refresh, false, screen.panel(), [&status](Drop) { status.Clear(); }};
}
}  // namespace

void PanelMain::FetchToday(int ordering, bool quiet) {
    PanelToday& screen = *app_.PanelToday;
    // The screen holds the new ordering even if the fetch fails.
    screen.Id = ordering;
    // The tab is marked at once, and what was out for the screen left is abandoned: the user's last
    // choice is the one that shows.
    if (!quiet) app_.ChooseBarScreen(1);
    app_.api().send(Endpoint::get(QStringLiteral("api/match/gettiptoday?ordering=") + QString::number(ordering)),
                    fetchOptions(quiet, Purpose::TodayList, screen, screen.Status),
                    [this, ordering, quiet](const Answer& a) { OnTodayRequestFinished(a, ordering, quiet); });
    app_.LogEvent(ordering == 1 ? QStringLiteral("TodayClick_League") : QStringLiteral("TodayClick_Time"));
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
    PanelSuperTip& screen = *app_.PanelSuperTip;
    if (!quiet) app_.ChooseBarScreen(2);  // as for today's tips
    const int store = 1;
    app_.api().send(
        Endpoint::get(QStringLiteral("api/match/gettiphot?store=") + QString::number(store) + QStringLiteral("&is_global=1")),
        fetchOptions(quiet, Purpose::SuperTipList, screen, screen.Status),
        [this, quiet](const Answer& a) { OnSuperTipRequestFinished(a, quiet); });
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
        if (app_.ShowKeptList(kind, a)) return;
        screen.Status.Clear();
        app_.ApplyFailure(a, kFetchPolicy);
        // The tab the user chose shows its own state under the notice, never the screen left.
        if (!quiet && a.kind != AnswerKind::Unauthorized) {
            if (!screen.shown()) app_.ToDay();
            screen.ShowRefreshFailed();
        }
        return;
    }
    app_.Guard([&] {
        if (!a.envelope.contains("data")) throw DecodeError("today's tips: the answer carries no data");
        const Json& data = a.data();
        // JSON null is no map at all: an empty screen.
        std::optional<TodayGroups> groups;
        if (!data.is_null()) groups = decodeTodayGroups(data);
        screen.Init(std::move(groups));
        app_.offline().keep(kind, data, a.dataText());
        app_.offline().setShownFromDevice(kind, false);
        screen.Status.Clear();
        if (!quiet) app_.ToDay();
    });
    if (screen.Status.updating()) screen.Status.Clear();
    // An answer that could not be read leaves the chosen tab in its own state as well.
    if (!quiet && !screen.shown()) {
        app_.ToDay();
        screen.ShowRefreshFailed();
    }
}

void PanelMain::OnSuperTipRequestFinished(const Answer& a, bool quiet) {
    PanelSuperTip& screen = *app_.PanelSuperTip;
    if (!a.ok()) {
        if (app_.ShowKeptList(KeptList::SuperTips, a)) return;
        screen.Status.Clear();
        app_.ApplyFailure(a, kFetchPolicy);
        if (!quiet && a.kind != AnswerKind::Unauthorized) {
            if (!screen.shown()) app_.SuperTip();
            screen.ShowRefreshFailed();
        }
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
        app_.offline().keep(KeptList::SuperTips, data, a.dataText());
        app_.offline().setShownFromDevice(KeptList::SuperTips, false);
        if (!quiet) app_.SuperTip();
    });
    if (!quiet && !screen.shown()) {
        app_.SuperTip();
        screen.ShowRefreshFailed();
    }
}

}  // namespace md
