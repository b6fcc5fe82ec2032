#pragma once
// The live score feed screen.
#include "core/screen.h"

namespace md {

class PanelLive : public Screen {
public:
    PanelLive(PanelManager& app, Widget* panel);

    // The live tab: asks for a log-in when needed, else shows the live screen. It opens no socket
    // connection yet, so the screen shows no feed.
    void ClickLive();
};

}  // namespace md
