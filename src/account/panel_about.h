#pragma once
// About Matchday, from the account menu: the version, the licence and the libraries the app is
// built with, each with its licence.
#include "core/screen.h"

namespace md {

class PanelAbout : public Screen {
public:
    PanelAbout(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelAbout> table;

    Widget* lblVersion = nullptr;
    Widget* lblQtVersion = nullptr;

    void ClickBack();
};

}  // namespace md
