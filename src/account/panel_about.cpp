/*
 * Fills two labels once, when the screen is built, and answers the back button by going to the
 * home panel and hiding itself; the table links widget names to the members and the click handler.
 */
#include "account/panel_about.h"

#include "core/panel_manager.h"

#include <QtGlobal>

namespace md {

using K = Widget::Kind;

const ScreenTable<PanelAbout> PanelAbout::table{"PanelAbout",
                                                {
                                                    {"lblVersion", K::Label, &PanelAbout::lblVersion},
                                                    {"lblQtVersion", K::Label, &PanelAbout::lblQtVersion},
                                                    {"BtnBack", K::Button, nullptr, MD_OP(PanelAbout, ClickBack)},
                                                }};

PanelAbout::PanelAbout(PanelManager& app, Widget* panel) : Screen(app, panel) {
    // Binding has to come first: both label pointers are null until the table is applied.
    bind(table);
    // The build's version (CMake's PROJECT_VERSION) and the Qt the app runs on.
    lblVersion->setText(QStringLiteral(MATCHDAY_VERSION));
    lblQtVersion->setText(QString::fromLatin1(qVersion()));
}

void PanelAbout::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

}  // namespace md
