#pragma once
// The bottom navigation bar: tabs, highlight markers and the tab actions, including the fetches of
// the today and super-tip screens.
#include "core/api.h"
#include "core/screen.h"

#include <vector>

namespace md {

class PanelMain : public Screen {
public:
    PanelMain(PanelManager& app, Widget* panel);

    Widget* BtnLogin;
    Widget* BtnHome;
    Widget* BtnToday;
    Widget* BtnTips;
    Widget* BtnLive;
    Widget* BtnChat;
    Widget* BtnOption;
    Widget* CoinChip;
    Widget* lblCoin;
    std::vector<Widget*> Vang;

    void ConfgBotom(int id);
    // The chip shows the held account's balance ("0" for zero); hidden while nobody is logged in.
    void ShowBalance();
    void OnTodayClick();   // today's tips by league
    void OnTodayClick2();  // today's tips by kick-off time
    void OnSuperTipClick();
    void ClickLive();
    void ClickOption();
    void OnClickChat();

    // Pull to refresh on today's tips (the ordering shown) and on the super tips: the screen's fetch
    // under its own indicator; the screen stays.
    void RefreshToday();
    void RefreshSuperTips();

    void OnTodayRequestFinished(const Answer& answer, int ordering = 1, bool quiet = false);
    void OnSuperTipRequestFinished(const Answer& answer, bool quiet = false);

private:
    void FetchToday(int ordering, bool quiet = false);
    void FetchSuperTips(bool quiet);
    // The chat tab: the chat room's open operation.
    void OpenChat();
    ToggleGroup tabs_;
};

}  // namespace md
