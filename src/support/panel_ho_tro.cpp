#include "support/panel_ho_tro.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"

namespace md {

PanelHoTro::PanelHoTro(PanelManager& app, Widget* panel) : Screen(app, panel), lblEmail(child(QStringLiteral("lblEmail"))) {
    defaultEmail_ = app.platform().prefs.getString(QStringLiteral("support/email"));
    if (defaultEmail_.isEmpty()) defaultEmail_ = QStringLiteral("support@matchday.example");
    Urlemail = defaultEmail_;
    child(QStringLiteral("BtnClose"))->setAction([this] { Close(); });
}

void PanelHoTro::ShowEmail(const QString& email) {
    Urlemail = email.isEmpty() ? defaultEmail_ : email;
    lblEmail->setText(Urlemail);
}

}  // namespace md
