#include "account/panel_qua_tang.h"

#include "core/panel_manager.h"
#include "platform/format.h"

namespace md {

PanelQuaTang::PanelQuaTang(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      lblTien(child(QStringLiteral("lblTien"))),
      lblVip(child(QStringLiteral("lblVip"))),
      ViTriTien(child(QStringLiteral("TienBlock"))->pos()),
      ViTriVip(child(QStringLiteral("VipBlock"))->pos()),
      ViTri(QVector3D((ViTriTien.x() + ViTriVip.x()) / 2, (ViTriTien.y() + ViTriVip.y()) / 2, ViTriTien.z())),
      TienBlock(child(QStringLiteral("TienBlock"))),
      VipBlock(child(QStringLiteral("VipBlock"))),
      LblNoiDung(child(QStringLiteral("LblNoiDung"))) {
    child(QStringLiteral("BtnClose"))->setAction([this] { Close(); });
    app.operations().add(QStringLiteral("PanelQuaTang.Close"), [this] { Close(); });
}

void PanelQuaTang::Init(int tien, int ngayvip, const QString& content) {
    if (tien > 0) lblTien->setText(formatCoins(tien) + QStringLiteral(" Coin"));
    if (ngayvip > 0) lblVip->setText(QString::number(ngayvip) + QStringLiteral(" days"));
    LblNoiDung->setText(content);
    const bool coins = tien > 0, vip = ngayvip > 0;
    TienBlock->setVisible(coins);
    VipBlock->setVisible(vip);
    if (coins && vip) {
        TienBlock->setPos(ViTriTien);
        VipBlock->setPos(ViTriVip);
    } else if (coins) {
        TienBlock->setPos(ViTri);
    } else if (vip) {
        VipBlock->setPos(ViTri);
    }
}

}  // namespace md
