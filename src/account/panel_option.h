#pragma once
// The account menu: account header, logged-in and guest blocks, and the entries to other panels.
#include "core/screen.h"

#include <cstdint>

namespace md {

class PanelOption : public Screen {
public:
    PanelOption(PanelManager& app, Widget* panel);

    Widget* MaskObject;
    Widget* lblTen;
    Widget* lblTienGold;
    Widget* lblUID;
    Widget* lblSoNgayVip;
    Widget* lblSoNgaySub;
    Widget* sprVip;
    Widget* sprSub;
    Widget* lblGach;
    Widget* LoggedInBlock;
    Widget* GuestBlock;
    Widget* BtnLogOut;
    Widget* lblTenRutGon;
    Widget* txtAvatar;
    Widget* lblEmail;

    void CapNhapThongTin(const QString& ten, int32_t id, int64_t tien, const QString& timeExpireVip, const QString& scolor);
    void OnEnableClick(bool loggedIn);
};

}  // namespace md
