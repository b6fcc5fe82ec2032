#pragma once
// The home screen: the list of upcoming tips.
#include "core/list_status.h"
#include "core/screen.h"
#include "tips/tip_home.h"

#include <optional>
#include <vector>

namespace md {

class ItemTip;

class PanelHome : public Screen {
public:
    PanelHome(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelHome> table;

    Widget* ScrollviewTip = nullptr;
    Widget* GridTip = nullptr;
    Widget* RefreshFailed = nullptr;  // the empty state after a failed refresh, with BtnTryAgain
    ListStatus Status;

    // Pull to refresh: the home fetch under the screen's own indicator; the screen stays.
    void Refresh();

    // Replaces the rows with the list's (none without a list); the tips move into the rows.
    void Init(std::optional<std::vector<TipHome>> list);
    // A refresh failed: the rows stay, drawn again for the user on the device now; without any, the
    // empty state offers to try again.
    void ShowRefreshFailed();
    ItemTip* row(int i) const;
    int rowCount() const;
};

}  // namespace md
