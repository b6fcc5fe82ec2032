// Renders the line icons that the start-up screens show into PNG files (1x and 2x), with the same
// canvas painters the app uses elsewhere, and writes the index that Icon.qml looks them up in.
// Run from the project root after changing an icon, a colour or a size on the start-up path:
//   render_icons bench/render_icons.qml qml/icons qml/controls/IconIndex.js
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icons SCENE.qml PNG_DIR INDEX.js\n");
        return 2;
    }
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("outDir"), QString::fromLocal8Bit(argv[2]));
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (engine.rootObjects().isEmpty()) return 1;
    const int rc = app.exec();
    if (rc != 0) return rc;
    QFile index(QString::fromLocal8Bit(argv[3]));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    index.write(engine.rootObjects().constFirst()->property("indexText").toString().toUtf8());
    return 0;
}
