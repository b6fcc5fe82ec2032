#pragma once
// Language settings: English or Vietnamese.
#include "core/screen.h"

namespace md {

class PanelSetting : public Screen {
public:
    PanelSetting(PanelManager& app, Widget* panel);

    Widget* EToggle;
    Widget* VToggle;

    void CapNhatTiengAnh(bool english);
    void TiengAnh() { CapNhatTiengAnh(true); }
    void TiengViet() { CapNhatTiengAnh(false); }
    void ClickBack();
};

}  // namespace md
