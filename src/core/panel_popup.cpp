#include "core/panel_popup.h"

#include "core/screen.h"

#include <stdexcept>

namespace md {

namespace {
Widget* need(Widget* panel, const char* name) {
    Widget* w = panel->w(QString::fromLatin1(name));
    if (!w) throw std::logic_error(std::string("screen definition lacks ") + name);
    return w;
}
}  // namespace

Widget* Screen::child(const QString& name) const {
    Widget* w = panel_->w(name);
    if (!w) throw std::logic_error("screen definition lacks " + name.toStdString() + " in " + panel_->name().toStdString());
    return w;
}

PanelPopup::PanelPopup(Widget* panel)
    : lblThongBao(need(panel, "lblThongBao")),
      BtnMain(panel->w(QStringLiteral("BtnMain"))),
      lblBtnmain(panel->w(QStringLiteral("lblBtnmain"))),
      BtnCancel(panel->w(QStringLiteral("BtnCancel"))),
      panel_(panel) {
    if (BtnCancel) BtnCancel->setAction([this] { Close(); });
}

void PanelPopup::SetupPopup(const QString& content) {
    lblThongBao->setText(content);
    panel_->show();
}

void PanelPopup::Close() { panel_->hide(); }

void PanelPopup::Ask(const QString& content, Widget::Action action, const QString& caption, Widget* host) {
    SetupPopup(content);
    BtnMain->clearActions();
    BtnMain->addAction(std::move(action));
    lblBtnmain->setText(caption);
    host->show();
}

}  // namespace md
