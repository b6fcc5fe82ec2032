#include "account/privacy_policy.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"

namespace md {

PrivacyPolicy::PrivacyPolicy(PanelManager& app, Widget* panel) : Screen(app, panel) {
    child(QStringLiteral("BtnClose"))->setAction([this] { Close(); });
    app.operations().add(QStringLiteral("PrivacyPolicy.Close"), [this] { Close(); });
}

void PrivacyPolicy::Close() {
    app_.platform().prefs.setInt(QStringLiteral("vorkanpolicy"), 1);
    Hide();
}

}  // namespace md
