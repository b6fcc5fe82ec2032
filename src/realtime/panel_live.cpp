#include "realtime/panel_live.h"

#include "core/panel_manager.h"

namespace md {

PanelLive::PanelLive(PanelManager& app, Widget* panel) : Screen(app, panel) {
    app.operations().add(QStringLiteral("PanelLive.ClickLive"), [this] { ClickLive(); });
}

void PanelLive::ClickLive() {
    app_.LogEvent(QStringLiteral("OpenLive"));
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    app_.ShowPanelLive();
}

}  // namespace md
