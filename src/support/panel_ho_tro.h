#pragma once
// Support contacts: hotline, Zalo, Messenger and e-mail.
#include "core/screen.h"

namespace md {

class PanelHoTro : public Screen {
public:
    PanelHoTro(PanelManager& app, Widget* panel);

    Widget* lblEmail;
    QString Urlemail;

    void ShowEmail(const QString& email);
    void Close() { Hide(); }

private:
    QString defaultEmail_;
};

}  // namespace md
