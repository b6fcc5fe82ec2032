#pragma once
// The detail of one unlocked tip, shown over the current screen.
#include "core/screen.h"
#include "tips/tip_detail.h"

namespace md {

class PanelTip : public Screen {
public:
    PanelTip(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelTip> table;

    Widget* lblTenGiai = nullptr;
    Widget* lblTime = nullptr;
    Widget* lblTeamHome = nullptr;
    Widget* lblTeamGuess = nullptr;
    Widget* lblContent = nullptr;
    Widget* lblPredict = nullptr;
    Widget* lblCorrectScore = nullptr;
    Widget* lblTop = nullptr;
    Widget* lblSaved = nullptr;  // "saved on this device": the detail came from the device, not the server

    void Init(const TipDetail& detail, const QString& title);
    void MarkSaved();
    void Close() { Hide(); }
};

}  // namespace md
