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

    // Home, today and super tips are one toggle group; markers Vang0..Vang5 by tab id (0 home,
    // 1 today, 2 super tips, 3 chat, 5 live; 4 has no tab and stays hidden).
    static const ScreenTable<PanelMain> table;

    Widget* BtnLogin = nullptr;
    Widget* BtnHome = nullptr;
    Widget* BtnToday = nullptr;
    Widget* BtnTips = nullptr;
    Widget* BtnLive = nullptr;
    Widget* BtnChat = nullptr;
    Widget* BtnOption = nullptr;
    Widget* CoinChip = nullptr;
    Widget* lblCoin = nullptr;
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
