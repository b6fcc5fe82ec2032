#include "account/panel_option.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/format.h"

namespace md {

PanelOption::PanelOption(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      MaskObject(child(QStringLiteral("MaskObject"))),
      lblTen(child(QStringLiteral("lblTen"))),
      lblTienGold(child(QStringLiteral("lblTienGold"))),
      lblUID(child(QStringLiteral("lblUID"))),
      lblSoNgayVip(child(QStringLiteral("lblSoNgayVip"))),
      lblSoNgaySub(child(QStringLiteral("lblSoNgaySub"))),
      sprVip(child(QStringLiteral("sprVip"))),
      sprSub(child(QStringLiteral("sprSub"))),
      lblGach(child(QStringLiteral("lblGach"))),
      LoggedInBlock(child(QStringLiteral("LoggedInBlock"))),
      GuestBlock(child(QStringLiteral("GuestBlock"))),
      BtnLogOut(child(QStringLiteral("BtnLogOut"))),
      lblTenRutGon(child(QStringLiteral("lblTenRutGon"))),
      txtAvatar(child(QStringLiteral("txtAvatar"))),
      lblEmail(child(QStringLiteral("lblEmail"))) {
    lblSoNgaySub->hide();
    sprSub->hide();
}

void PanelOption::CapNhapThongTin(const QString& ten, int32_t id, int64_t tien, const QString& timeExpireVip,
                                  const QString& scolor) {
    lblTen->setText(ten);
    lblUID->setText(QString::number(id));
    lblTienGold->setText(formatCoinsOrZero(tien));
    const QString trimmed = ten.trimmed();
    lblTenRutGon->setText(trimmed.isEmpty() ? QString() : trimmed.left(1).toUpper());
    if (auto c = parseHtmlColor(scolor)) txtAvatar->setColor(*c);

    auto& clock = app_.platform().clock;
    const auto expiry = readServerTime(timeExpireVip.toStdString());
    if (!timeExpireVip.isEmpty() && expiry && *expiry > clock.now()) {
        lblSoNgayVip->setText(expiry->toTimeZone(clock.zone()).toString(QStringLiteral("HH:mm dd/MM/yyyy")));
        lblGach->hide();
        lblSoNgayVip->show();
        sprVip->show();
    } else {
        for (Widget* w : {lblGach, lblSoNgayVip, lblSoNgaySub, sprVip, sprSub}) w->hide();
    }
    BtnLogOut->show();
    LoggedInBlock->show();
    GuestBlock->hide();
}

void PanelOption::OnEnableClick(bool loggedIn) {
    BtnLogOut->setVisible(loggedIn);
    LoggedInBlock->setVisible(loggedIn);
    GuestBlock->setVisible(!loggedIn);
}

}  // namespace md
