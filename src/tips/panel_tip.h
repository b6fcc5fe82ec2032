#pragma once
// The detail of one unlocked tip, shown over the current screen.
#include "core/screen.h"
#include "tips/tip_detail.h"

namespace md {

class PanelTip : public Screen {
public:
    PanelTip(PanelManager& app, Widget* panel);

    Widget* lblTenGiai;
    Widget* lblTime;
    Widget* lblTeamHome;
    Widget* lblTeamGuess;
    Widget* lblContent;
    Widget* lblPredict;
    Widget* lblCorrectScore;
    Widget* lblTop;
    Widget* lblSaved;  // "saved on this device": the detail came from the device, not the server

    void Init(const TipDetail& detail, const QString& title);
    void MarkSaved();
    void Close() { Hide(); }
};

}  // namespace md
