#pragma once
// Coin and payment history, with the account header above the lists.
#include "core/screen.h"

namespace md {

class PanelLichSu : public Screen {
public:
    PanelLichSu(PanelManager& app, Widget* panel);

    Widget* lblTen;
    Widget* lblUID;
    Widget* lblGold;
    Widget* textureAvatar;
    Widget* goVip;
    Widget* gach1;
    Widget* spriteVip;

    void CapNhapThongTinLs();
    void Close() { Hide(); }
};

}  // namespace md
