/*
 * Remembers in the preferences that the policy panel was closed, then hides it.
 */
#include "account/privacy_policy.h"

#include "core/panel_manager.h"
#include "platform/preferences.h"

namespace md {

const ScreenTable<PrivacyPolicy> PrivacyPolicy::table{
    "PrivacyPolicy",
    {
        {"BtnClose", Widget::Kind::Button, nullptr, MD_OP(PrivacyPolicy, Close)},
    }};

PrivacyPolicy::PrivacyPolicy(PanelManager& app, Widget* panel) : Screen(app, panel) { bind(table); }

void PrivacyPolicy::Close() {
    // Stored before the hide, so code run by the hide finds it.
    app_.platform().prefs.setInt(QStringLiteral("vorkanpolicy"), 1);
    Hide();
}

}  // namespace md
