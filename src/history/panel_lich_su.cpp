#include "history/panel_lich_su.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace md {

PanelLichSu::PanelLichSu(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      lblTen(child(QStringLiteral("lblTen"))),
      lblUID(child(QStringLiteral("lblUID"))),
      lblGold(child(QStringLiteral("lblGold"))),
      textureAvatar(child(QStringLiteral("textureAvatar"))),
      goVip(child(QStringLiteral("goVip"))),
      gach1(child(QStringLiteral("gach1"))),
      spriteVip(child(QStringLiteral("spriteVip"))) {}

void PanelLichSu::CapNhapThongTinLs() {
    if (!app_.UserInfo) return;
    const auto& u = *app_.UserInfo;
    lblTen->setText(u.displayName());
    lblUID->setText(QString::number(u.Id));
    lblGold->setText(formatCoins(u.Coin));
    if (!u.Avatar.empty() && QString::fromStdString(u.Avatar).contains(QStringLiteral("http")))
        textureAvatar->setSprite(QString::fromStdString(u.Avatar));
    auto& clock = app_.platform().clock;
    const auto expiry = readServerTime(u.TimeExpireVip);
    const bool vip = expiry && *expiry > clock.now();
    if (vip) goVip->w(QStringLiteral("lblVip"))->setText(expiry->toTimeZone(clock.zone()).toString(QStringLiteral("HH:mm dd/MM/yyyy")));
    for (Widget* w : {gach1, goVip, spriteVip}) w->setVisible(vip);
}

}  // namespace md
