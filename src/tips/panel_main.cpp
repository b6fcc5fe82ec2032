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

PanelMain::PanelMain(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      BtnLogin(child(QStringLiteral("BtnLogin"))),
      BtnHome(child(QStringLiteral("BtnHome"))),
      BtnToday(child(QStringLiteral("BtnToday"))),
      BtnTips(child(QStringLiteral("BtnTips"))),
      BtnLive(child(QStringLiteral("BtnLive"))),
      BtnChat(child(QStringLiteral("BtnChat"))),
      BtnOption(child(QStringLiteral("BtnOption"))),
      CoinChip(child(QStringLiteral("CoinChip"))),
      lblCoin(child(QStringLiteral("lblCoin"))) {
    for (int i = 0;; ++i) {
        Widget* marker = panel->w(QStringLiteral("Vang%1").arg(i));
        if (!marker) break;
        Vang.push_back(marker);
    }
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
    BtnHome->setAction([&app] { app.HomePanelClick(); });
    BtnLogin->setAction([&app] { app.ClickLoginTogg(); });
    BtnToday->setAction([this] { OnTodayClick(); });
    BtnTips->setAction([this] { OnSuperTipClick(); });
    BtnLive->setAction([this] { ClickLive(); });
    BtnChat->setAction([this] { OpenChat(); });
    BtnOption->setAction([this] { ClickOption(); });

    auto& ops = app.operations();
    ops.add(QStringLiteral("PanelMain.ClickOption"), [this] { ClickOption(); });
    ops.add(QStringLiteral("PanelMain.ConfgBotom"), [this](const Json& args) {
        ConfgBotom(args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<int>() : -1);
        return Json();
    });
    ops.add(QStringLiteral("PanelMain.OnTodayClick"), [this] { OnTodayClick(); });
    ops.add(QStringLiteral("PanelMain.OnTodayClick2"), [this] { OnTodayClick2(); });
    ops.add(QStringLiteral("PanelMain.OnSuperTipClick"), [this] { OnSuperTipClick(); });
    ops.add(QStringLiteral("PanelMain.ClickLive"), [this] { ClickLive(); });
    ops.add(QStringLiteral("PanelMain.OnClickChat"), [this] { OnClickChat(); });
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

void PanelMain::FetchToday(int ordering) {
    // The screen holds the new ordering even if the fetch fails.
    app_.PanelToday->Id = ordering;
    BtnToday->setOn(true);
    app_.PanelLoading->show();
    app_.api().send(Endpoint::get(QStringLiteral("api/match/gettiptoday?ordering=") + QString::number(ordering)),
                    [this](const Answer& a) { OnTodayRequestFinished(a); });
    app_.LogEvent(ordering == 1 ? QStringLiteral("TodayClick_League") : QStringLiteral("TodayClick_Time"));
    ConfgBotom(1);
}

void PanelMain::OnSuperTipClick() {
    if (!app_.IsLogin) {
        ConfgBotom(2);
        app_.ShowLoginPrompt();
        return;
    }
    BtnTips->setOn(true);
    ConfgBotom(2);
    app_.PanelLoading->show();
    const int store = 1;
    app_.api().send(
        Endpoint::get(QStringLiteral("api/match/gettiphot?store=") + QString::number(store) + QStringLiteral("&is_global=1")),
        [this](const Answer& a) { OnSuperTipRequestFinished(a); });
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

void PanelMain::OnTodayRequestFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a, kFetchPolicy);
        return;
    }
    app_.Guard([&] {
        if (!a.envelope.contains("data")) throw DecodeError("today's tips: the answer carries no data");
        const Json& data = a.data();
        // JSON null is no map at all: an empty screen.
        std::optional<TodayGroups> groups;
        if (!data.is_null()) groups = decodeTodayGroups(data);
        app_.PanelToday->Init(groups);
        app_.ToDay();
        app_.PanelLoading->hide();
    });
}

void PanelMain::OnSuperTipRequestFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a, kFetchPolicy);
        return;
    }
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
        app_.SuperTip();
        app_.PanelLoading->hide();
    });
}

}  // namespace md
