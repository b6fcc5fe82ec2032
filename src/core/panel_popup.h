#pragma once
// The notice dialog, used both as the plain notice and as the log-in notice with a main action.
#include "platform/widgets.h"

#include <QString>

namespace md {

class PanelPopup {
public:
    explicit PanelPopup(Widget* panel);

    void SetupPopup(const QString& content);
    void Close();
    // Which showing of the dialog is the latest: every SetupPopup counts one, from 1.
    int serial() const { return serial_; }
    // Closes the dialog when it still shows the showing `serial`: not closed by the user, not
    // replaced by another text since. A showing that is over is left alone.
    void Withdraw(int serial);
    // The log-in notice's steps: text, main action replaced by exactly `action`, caption, shown.
    void Ask(const QString& content, Widget::Action action, const QString& caption);
    // The second line under the text (the log-in notice only); every Ask() removes it.
    void SetNote(const QString& note);

    Widget* panel() const { return panel_; }
    Widget* lblThongBao;
    Widget* BtnMain;
    Widget* lblBtnmain;
    Widget* BtnCancel;
    Widget* lblSoDu;  // none on the plain notice

private:
    Widget* panel_;
    int serial_ = 0;
};

}  // namespace md
