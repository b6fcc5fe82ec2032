#include "app/app_shell.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Ties the windows to the installed launcher entry (and its icon) on Wayland and in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral(MATCHDAY_APP_ID));
    return md::runMatchday(argc, argv);
}
