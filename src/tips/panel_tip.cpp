#include "tips/panel_tip.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace md {

PanelTip::PanelTip(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      lblTenGiai(child(QStringLiteral("lblTenGiai"))),
      lblTime(child(QStringLiteral("lblTime"))),
      lblTeamHome(child(QStringLiteral("lblTeamHome"))),
      lblTeamGuess(child(QStringLiteral("lblTeamGuess"))),
      lblContent(child(QStringLiteral("lblContent"))),
      lblPredict(child(QStringLiteral("lblPredict"))),
      lblCorrectScore(child(QStringLiteral("lblCorrectScore"))),
      lblTop(child(QStringLiteral("lblTop"))),
      lblSaved(child(QStringLiteral("lblSaved"))) {
    child(QStringLiteral("BtnClose"))->setAction([this] { Close(); });
    app.operations().add(QStringLiteral("PanelTip.Close"), [this] { Close(); });
}

void PanelTip::Init(const TipDetail& d, const QString& title) {
    lblTenGiai->setText(QString::fromStdString(d.Name));
    lblTime->setText(formatServerTime(d.EndTime, app_.platform().clock.zone()));
    lblTeamHome->setText(QString::fromStdString(d.HomeTeam));
    lblTeamGuess->setText(QString::fromStdString(d.GuestTeam));
    // The platform's line separator is the line feed itself, so the text keeps its lines as sent.
    lblContent->setText(QString::fromStdString(d.Content));
    lblPredict->setText(QString::fromStdString(d.TeamPrediction));
    lblCorrectScore->setText(QString::fromStdString(d.CorrectScore));
    lblTop->setText(title.isEmpty() ? QStringLiteral("TIP") : title);
    lblSaved->setText(QString());
    lblSaved->hide();
}

void PanelTip::MarkSaved() {
    lblSaved->setText(app_.T(QT_TRID_NOOP("SavedOnDevice")));
    lblSaved->show();
}

}  // namespace md
