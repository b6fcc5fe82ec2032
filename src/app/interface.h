#pragma once
// The composition of the interface: every panel with its named widgets (the screen definition),
// the controllers wired to them, and the app controller holding it all.
#include "core/panel_manager.h"
#include "platform/widgets.h"

#include <memory>

namespace md {

struct Interface {
    std::unique_ptr<Widget> root;
    std::unique_ptr<PanelManager> app;

    // Resolves "PanelHome/GridTip/0/BgBtnNap": names below the previous step, numbers as child indexes
    // (a list of records brings the row asked for into being, see RecordModel::widgetsOf).
    Widget* find(const QString& path) const;
};

// Builds the widget tree and the controllers; nothing is shown or sent until app->Start().
Interface buildInterface(Platform& platform, const QString& url, const QString& urlChat);

}  // namespace md
