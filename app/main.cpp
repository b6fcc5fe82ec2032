#include "app/app_shell.h"

#include <QGuiApplication>
#ifndef Q_OS_ANDROID
#include "platform/wayland_text_input.h"
#endif

int main(int argc, char** argv) {
    // Ties the windows to the installed launcher entry (and its icon) on Wayland and in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral(MATCHDAY_APP_ID));
#ifndef Q_OS_ANDROID
    // Read by Qt's Wayland client when the application object connects: set before it exists.
    md::setWaylandTextInput(argc, argv);
#endif
    return md::runMatchday(argc, argv);
}
