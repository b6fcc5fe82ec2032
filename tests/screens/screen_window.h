#pragma once
// The window of the app's screens in a test: the real interface and controllers on the fake platform
// (TestApp) under the real QML (qml/Main.qml from the source tree over the screen modules built from
// qml/), and the ways to wait for what it draws.
#include "app/ui_bridge.h"
#include "fakes/fake_platform.h"
#include "item_walker.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace md::test {

inline Json fixture(const char* file) {
    QFile f(QStringLiteral(MATCHDAY_TEST_DATA "/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("no fixture ") + file);
    return Json::parse(f.readAll().toStdString());
}

inline QString q(const Json& text) { return QString::fromStdString(text.get<std::string>()); }

// The window with the app's screens over TestApp's interface.
class Screens {
public:
    Screens() {
        // The version check is done for the day, so no request goes out that a case did not script.
        t.prefs.setInt(QStringLiteral("update"), t.time.now().toTimeZone(t.time.zone()).date().day());
        missedBefore = Widget::missedLookups().count;
        bridge = std::make_unique<UiBridge>(t.ui, t.texts);
        engine = std::make_unique<QQmlApplicationEngine>();
        bridge->serve(*engine);
        QObject::connect(&t.texts, &QtTranslations::languageChanged, engine.get(), &QQmlEngine::retranslate);
        engine->load(QUrl::fromLocalFile(QStringLiteral(MATCHDAY_SOURCE_DIR "/qml/Main.qml")));
        if (!engine->rootObjects().isEmpty()) window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    }
    // The screens go before the widgets they bind to. A QML lookup of a name the tree lacks (a
    // misspelling on either side) fails the case.
    ~Screens() {
        engine.reset();
        const auto& missed = Widget::missedLookups();
        EXPECT_EQ(missed.count, missedBefore) << "QML looked up a widget the tree lacks, last " << missed.last.toStdString();
    }

    void answer(const char* path, const char* file) { t.http.answer(QString::fromLatin1(path), 200, fixture(file).dump()); }

    // Runs the event loop (animations, layout, frames) until every text of `wanted` is contained in
    // some shown text, or for at most `ms`; the texts of `wanted` not found.
    QStringList missing(const QStringList& wanted, int ms = 3000) {
        QStringList absent;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            absent.clear();
            const QStringList shown = shownTexts(window);
            for (const QString& w : wanted)
                if (std::none_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(w); })) absent << w;
            if (absent.isEmpty() || clock.elapsed() > ms) return absent;
            pump(20);
        }
    }
    // Whether any shown text contains `text`, once what is pending has been drawn.
    bool shows(const QString& text) {
        pump(50);
        return showing(text);
    }
    // Runs the event loop until no shown text contains `text`, for at most `ms`; whether it went.
    bool gone(const QString& text, int ms = 3000) {
        QElapsedTimer clock;
        clock.start();
        while (showing(text) && clock.elapsed() < ms) pump(20);
        return !showing(text);
    }
    static void pump(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    bool showing(const QString& text) const {
        const QStringList shown = shownTexts(window);
        return std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(text); });
    }

    TestApp t;
    std::unique_ptr<UiBridge> bridge;
    std::unique_ptr<QQmlApplicationEngine> engine;
    int missedBefore = 0;
    QQuickWindow* window = nullptr;
};

}  // namespace md::test
