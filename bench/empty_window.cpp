// The baseline for start-up figures: an empty Qt Quick window of the same size, built the same way,
// that ends once its first frame is on screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 400; height: 760; visible: true; color: \"#0F1720\" }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    // Ends at that frame without tearing down, as the app's --exit-when-home run does: the figure is
    // start-up only.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app, [] { std::_Exit(0); }, Qt::QueuedConnection);
    return app.exec();
}
