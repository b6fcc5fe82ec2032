#pragma once
// The bottom navigation bar: tabs, highlight markers and the tab actions.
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
    Widget* BtnOption;
    std::vector<Widget*> Vang;

    void ConfgBotom(int id);
    void ClickOption();

private:
    ToggleGroup tabs_;
};

}  // namespace md
