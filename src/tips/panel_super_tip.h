#pragma once
// The super tips: titled, iconed tips, some pinned by the server.
#include "core/list_status.h"
#include "core/screen.h"
#include "tips/data_super_tip.h"

#include <optional>
#include <vector>

namespace md {

class SuperTip;

class PanelSuperTip : public Screen {
public:
    PanelSuperTip(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelSuperTip> table;

    Widget* ScrollTip = nullptr;
    Widget* GridTip = nullptr;  // the list of rows, placed by position, not by a layout
    Widget* lblnoidung = nullptr;
    Widget* goMain = nullptr;
    Widget* lblThongBaoEmpty = nullptr;  // the empty-list notice
    Widget* lblThongBaoEmptyText = nullptr;
    ListStatus Status;
    Widget* RefreshFailed = nullptr;  // the empty state after a failed fetch, with "Try again"
    // After a failed fetch for this tab: the rows it last had, or its empty state with a way to try again.
    void ShowRefreshFailed();
    void TryAgain();

    void Reset();
    // Pull to refresh: the super-tip fetch under the screen's own indicator.
    void Refresh();
    void InitTip(const std::optional<std::vector<DataSuperTip>>& list);
    // Replaces the empty-list notice's text; an empty text leaves the screen's own caption.
    void SetEmptyNotice(const QString& text);
    md::SuperTip* row(int i) const;
    int rowCount() const;

    static QVector3D rowPosition(int index) { return QVector3D(366.0f, -50.0f - 120.0f * float(index), 0.0f); }
};

}  // namespace md
