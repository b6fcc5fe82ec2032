// A desktop's XDG portal for the package test: serves the Settings interface's colour-scheme
// preference on the session bus ($DBUS_SESSION_BUS_ADDRESS), starting with the value given as its
// argument (0 none, 1 prefer dark, 2 prefer light). Prints "ready" once it owns the portal's name;
// each number read on stdin then becomes the preference, announced as the portal does. Ends at the
// end of stdin.
#include "fakes/fake_portal_settings.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    md::FakePortalSettings portal;
    portal.scheme = argc > 1 ? QString::fromLocal8Bit(argv[1]).toUInt() : 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake_portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&portal] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        portal.scheme = QString::fromStdString(line).trimmed().toUInt();
        Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                                     QDBusVariant(portal.scheme));
    });
    return QCoreApplication::exec();
}
