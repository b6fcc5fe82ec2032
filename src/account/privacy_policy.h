#pragma once
// The privacy policy panel; closing it records the acceptance.
#include "core/screen.h"

namespace md {

class PrivacyPolicy : public Screen {
public:
    PrivacyPolicy(PanelManager& app, Widget* panel);

    static const ScreenTable<PrivacyPolicy> table;
    void Close();
};

}  // namespace md
