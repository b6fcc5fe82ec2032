/*
 * Fills the labels of the tip detail screen from a TipDetail and a title given by the caller. Init
 * rewrites the whole screen and takes the saved-on-device line away, so MarkSaved has to come
 * after it to bring that line back. Neither of them shows the screen itself; the Close operation
 * hides it.
 */
#include "tips/panel_tip.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace md {

using K = Widget::Kind;

// The close button needs no member, hence the nullptr; a tap reaches the screen through the
// operation alone.
const ScreenTable<PanelTip> PanelTip::table{"PanelTip",
                                            {
                                                {"lblTop", K::Label, &PanelTip::lblTop},
                                                {"lblTenGiai", K::Label, &PanelTip::lblTenGiai},
                                                {"lblTime", K::Label, &PanelTip::lblTime},
                                                {"lblTeamHome", K::Label, &PanelTip::lblTeamHome},
                                                {"lblTeamGuess", K::Label, &PanelTip::lblTeamGuess},
                                                {"lblPredict", K::Label, &PanelTip::lblPredict},
                                                {"lblCorrectScore", K::Label, &PanelTip::lblCorrectScore},
                                                {"lblContent", K::Label, &PanelTip::lblContent},
                                                {"lblSaved", K::Label, &PanelTip::lblSaved},
                                                {"BtnClose", K::Button, nullptr, MD_OP(PanelTip, Close)},
                                            }};

PanelTip::PanelTip(PanelManager& app, Widget* panel) : Screen(app, panel) { bind(table); }

// Every label of the table is written here, so nothing of a tip shown before stays on view.
void PanelTip::Init(const TipDetail& d, const QString& title) {
    lblTenGiai->setText(QString::fromStdString(d.Name));
    lblTime->setText(formatServerTime(d.EndTime, app_.platform().clock.zone()));
    lblTeamHome->setText(QString::fromStdString(d.HomeTeam));
    lblTeamGuess->setText(QString::fromStdString(d.GuestTeam));
    // The platform's line separator is the line feed itself, so the text keeps its lines as sent.
    lblContent->setText(QString::fromStdString(d.Content));
    lblPredict->setText(QString::fromStdString(d.TeamPrediction));
    lblCorrectScore->setText(QString::fromStdString(d.CorrectScore));
    // A caller without a title gets the fixed heading TIP instead of a blank one.
    lblTop->setText(title.isEmpty() ? QStringLiteral("TIP") : title);
    lblSaved->setText(QString());
    lblSaved->hide();
}

void PanelTip::MarkSaved() {
    lblSaved->setText(app_.T(QT_TRID_NOOP("SavedOnDevice")));
    lblSaved->show();
}

}  // namespace md
