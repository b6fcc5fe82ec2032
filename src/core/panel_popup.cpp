/*
 * Shows and hides one panel as a dialog and counts its showings, so that code holding an old
 * number can't close a newer text. The buttons and the second line are looked up by name, and a
 * panel may lack some of them.
 */
#include "core/panel_popup.h"

#include <stdexcept>

namespace md {

PanelPopup::PanelPopup(Widget* panel)
    : lblThongBao(panel->require(QStringLiteral("lblThongBao"))),
      BtnMain(panel->find(QStringLiteral("BtnMain"))),
      lblBtnmain(panel->find(QStringLiteral("lblBtnmain"))),
      BtnCancel(panel->find(QStringLiteral("BtnCancel"))),
      lblSoDu(panel->find(QStringLiteral("lblSoDu"))),
      panel_(panel) {
    if (BtnCancel) BtnCancel->setAction([this] { Close(); });
}

void PanelPopup::SetupPopup(const QString& content) {
    lblThongBao->setText(content);
    ++serial_;
    panel_->show();
}

void PanelPopup::Close() { panel_->hide(); }

void PanelPopup::Withdraw(int serial) {
    // serial_ is 0 until the first showing, so 0 never matches. After showings 1 and 2,
    // Withdraw(1) leaves the second text up.
    if (serial != 0 && serial == serial_ && panel_->visible()) Close();
}

void PanelPopup::SetNote(const QString& note) {
    if (!lblSoDu) return;
    lblSoDu->setText(note);
    lblSoDu->setVisible(!note.isEmpty());
}

void PanelPopup::Ask(const QString& content, Widget::Action action, const QString& caption) {
    SetupPopup(content);
    SetNote(QString());
    // Actions add up, so without this an earlier Ask's action would run too.
    BtnMain->clearActions();
    BtnMain->addAction(std::move(action));
    lblBtnmain->setText(caption);
    panel_->show();
}

}  // namespace md
