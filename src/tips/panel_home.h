#pragma once
// The home screen: the list of upcoming tips.
#include "core/screen.h"
#include "tips/tip_home.h"

#include <optional>
#include <vector>

namespace md {

class ItemTip;

class PanelHome : public Screen {
public:
    PanelHome(PanelManager& app, Widget* panel);

    Widget* ScrollviewTip;
    Widget* GridTip;

    void Init(const std::optional<std::vector<TipHome>>& list);
    ItemTip* row(int i) const;
};

}  // namespace md
