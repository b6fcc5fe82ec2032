/*
 * Fills a popup that tells of a gift of coins, VIP days or both. The constructor binds the widgets
 * and works out three places: left, right and the middle between them. Init writes the texts,
 * shows the blocks that have an amount and picks their places from those three.
 */
#include "account/panel_qua_tang.h"

#include "core/panel_manager.h"
#include "platform/format.h"

namespace md {

using K = Widget::Kind;

const ScreenTable<PanelQuaTang> PanelQuaTang::table{"PanelQuaTang",
                                                    {
                                                        {"LblNoiDung", K::Label, &PanelQuaTang::LblNoiDung},
                                                        {"TienBlock", K::Panel, &PanelQuaTang::TienBlock},
                                                        {"TienBlock/lblTien", K::Label, &PanelQuaTang::lblTien},
                                                        {"VipBlock", K::Panel, &PanelQuaTang::VipBlock},
                                                        {"VipBlock/lblVip", K::Label, &PanelQuaTang::lblVip},
                                                        {"BtnClose", K::Button, nullptr, MD_OP(PanelQuaTang, Close)},
                                                    }};

PanelQuaTang::PanelQuaTang(PanelManager& app, Widget* panel) : Screen(app, panel) {
    bind(table);
    // Both blocks side by side; one alone stands in the middle.
    TienBlock->setPos(-90, 0, 0);
    VipBlock->setPos(90, 0, 0);
    ViTriTien = TienBlock->pos();
    ViTriVip = VipBlock->pos();
    // Midpoint of the two places: x is (-90 + 90) / 2 = 0.
    ViTri = QVector3D((ViTriTien.x() + ViTriVip.x()) / 2, (ViTriTien.y() + ViTriVip.y()) / 2, ViTriTien.z());
}

void PanelQuaTang::Init(int tien, int ngayvip, const QString& content) {
    // An amount of zero or below leaves the old text, unseen because its block is hidden below.
    if (tien > 0) lblTien->setText(formatCoins(tien) + QStringLiteral(" Coin"));
    if (ngayvip > 0) lblVip->setText(QString::number(ngayvip) + QStringLiteral(" days"));
    LblNoiDung->setText(content);
    const bool coins = tien > 0, vip = ngayvip > 0;
    TienBlock->setVisible(coins);
    VipBlock->setVisible(vip);
    if (coins && vip) {
        // Both places are set again, since an earlier Init with one gift may have moved that block
        // to the middle.
        TienBlock->setPos(ViTriTien);
        VipBlock->setPos(ViTriVip);
    } else if (coins) {
        TienBlock->setPos(ViTri);
    } else if (vip) {
        VipBlock->setPos(ViTri);
    }
}

}  // namespace md
