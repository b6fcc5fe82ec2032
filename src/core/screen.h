#pragma once
// Base of every screen controller: the panel it drives and the way back to the app controller.
#include "platform/widgets.h"

#include <QString>

namespace md {

class PanelManager;

class Screen {
public:
    Screen(PanelManager& app, Widget* panel) : app_(app), panel_(panel) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Widget* panel() const { return panel_; }
    void Show() { panel_->show(); }
    void Hide() { panel_->hide(); }
    bool shown() const { return panel_->activeInHierarchy(); }

protected:
    // A wired child of the panel; a missing one is a fault of the screen definition.
    Widget* child(const QString& name) const;
    PanelManager& app_;
    Widget* panel_;
};

}  // namespace md
