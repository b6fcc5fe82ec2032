/*
 * Starts the desktop program and owns its long-lived objects. runMatchday parses the options,
 * creates the platform services, builds the interface on them, loads the QML window unless it is
 * switched off, then starts the app and enters the event loop. With the drive option, lines from
 * standard input pass through DriverLoop to the Driver, and the answers go to standard output as
 * JSON, one per line. The order of the locals matters: later ones use earlier ones and are
 * destroyed before them.
 */
#include "platform/app_shell.h"

#include "core/driver.h"
#include "core/interface.h"
#include "platform/desktop_social.h"
#include "platform/keychain_store.h"
#include "platform/qt_http.h"
#include "platform/qt_image_loader.h"
#include "platform/qt_platform.h"
#include "platform/qt_socket_factory.h"
#include "platform/stdin_lines.h"
#include "platform/text_table.h"
#include "platform/ui_bridge.h"
#include "tips/panel_home.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <QElapsedTimer>
static QElapsedTimer g_t; static bool g_tr = qEnvironmentVariableIsSet("MD_TRACE");
// Prints the milliseconds since runMatchday began when MD_TRACE is set: 12500000 ns shows as 12.5.
// The do-while makes the macro a single statement, so it can stand in an if without braces.
#define TR(x) do { if (g_tr) std::fprintf(stderr, "TRACE %6.1f %s\n", g_t.nsecsElapsed()/1e6, x); } while (0)
#include <deque>

namespace md {

namespace {

QString location(QStandardPaths::StandardLocation where, const QString& file) {
    const QString dir = QStandardPaths::writableLocation(where);
    // writableLocation only names the directory, which may not exist on a first run.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + file;
}

// Sequential command processing: a "run" holds back the lines after it until it has answered.
class DriverLoop {
public:
    explicit DriverLoop(Driver& driver) : driver_(driver) {}
    // An idle loop handles the line at once; otherwise it waits. With A, B and C pushed together,
    // A starts and B and C stay queued until their turn.
    void push(const std::string& line) {
        queue_.push_back(line);
        if (!busy_) next();
    }

private:
    // Takes one line and stays busy until the queue is found empty. The driver has to answer each
    // line once: with no answer the queue would stand still, and a second answer would start
    // another line too early.
    void next() {
        if (queue_.empty()) {
            busy_ = false;
            return;
        }
        busy_ = true;
        // Copied, because pop_front destroys the queued string.
        const std::string line = queue_.front();
        queue_.pop_front();
        driver_.handle(line, [this](const Json& answer) {
            const std::string out = answer.dump() + "\n";
            std::fwrite(out.data(), 1, out.size(), stdout);
            // Piped output is buffered in blocks, so without the flush a reader waiting for this
            // answer might not get it.
            std::fflush(stdout);
            // The next line starts from the event loop. Called directly, driver answers that come
            // at once would nest deeper with every queued line, and pending events would not run
            // in between.
            QTimer::singleShot(0, [this] { next(); });
        });
    }
    Driver& driver_;
    std::deque<std::string> queue_;
    bool busy_ = false;
};

}  // namespace

int runMatchday(int argc, char** argv) {
    // Has to run before the first TR, which reads this timer.
    g_t.start();
    QGuiApplication qapp(argc, argv);
    TR("qapp");
    // The names are set before any location call, because QStandardPaths builds the app's
    // directories from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Matchday"));
    QCoreApplication::setApplicationName(QStringLiteral("matchday"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MATCHDAY_VERSION));

    QCommandLineParser args;
    args.addHelpOption();
    args.addVersionOption();
    QCommandLineOption urlOpt(QStringLiteral("url"), QStringLiteral("REST base address (ends with /)."), QStringLiteral("url"));
    QCommandLineOption chatOpt(QStringLiteral("chat-url"), QStringLiteral("Socket server address."), QStringLiteral("url"));
    QCommandLineOption driveOpt(QStringLiteral("drive"), QStringLiteral("Read UI test commands on standard input."));
    QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Echo the debug log on standard error."));
    QCommandLineOption noWindowOpt(QStringLiteral("no-window"), QStringLiteral("Run the controllers without the Qt Quick window."));
    QCommandLineOption exitWhenHomeOpt(QStringLiteral("exit-when-home"),
                                       QStringLiteral("Quit once the home list is on screen (start-up benchmark)."));
    args.addOptions({urlOpt, chatOpt, driveOpt, verboseOpt, noWindowOpt, exitWhenHomeOpt});
    // Ends the process itself for help, version or an unknown option, before settings or log are
    // opened.
    args.process(qapp);

    QtPreferences prefs(location(QStandardPaths::AppConfigLocation, QStringLiteral("settings.ini")));
    FileLog log(location(QStandardPaths::AppLocalDataLocation, QStringLiteral("logs/debug.log")), args.isSet(verboseOpt));
    QtClock clock;
    QtDevice device;
    device.setRecordOnly(args.isSet(driveOpt));
    TextTable texts;
    QtHttpClient http;
    KeychainStore secure(QStringLiteral("matchday"), log);
    TR("pre-keystore");
    secure.load({QStringLiteral("Password")});
    TR("keystore");
    DesktopSocialLogin social(clock, location(QStandardPaths::AppLocalDataLocation, QStringLiteral("logs/analytics.jsonl")),
                              prefs.getString(QStringLiteral("dev/social_token")));
    QtSocketFactory sockets;
    QtImageLoader images(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));

    // Command line first, then the settings file, then the addresses built into the app.
    auto setting = [&](const QCommandLineOption& opt, const QString& key, const char* builtIn) {
        // An option given on the command line wins even with an empty value, while an empty stored
        // value falls back to the built-in address.
        if (args.isSet(opt)) return args.value(opt);
        const QString stored = prefs.getString(key);
        return stored.isEmpty() ? QString::fromUtf8(builtIn) : stored;
    };
    const QString url = setting(urlOpt, QStringLiteral("server/url"), MATCHDAY_DEFAULT_URL);
    const QString urlChat = setting(chatOpt, QStringLiteral("server/chat_url"), MATCHDAY_DEFAULT_CHAT_URL);

    // Ties together the services declared above, which therefore have to outlive the interface
    // built on it.
    Platform platform{http, log, prefs, secure, texts, clock, clock, device, social, &sockets, &images};
    Interface ui = buildInterface(platform, url, urlChat);

    TR("interface");
    UiBridge bridge(ui, texts);
    if (!args.isSet(noWindowOpt))
        social.setPrompt([&bridge](std::function<void(const QString&)> answer) { bridge.openSocialPrompt(std::move(answer)); });
    // Declared after bridge and texts, so the engine goes first at exit and QML never sees them
    // destroyed. It stays null without a window.
    std::unique_ptr<QQmlApplicationEngine> engine;
    if (!args.isSet(noWindowOpt)) {
        engine = std::make_unique<QQmlApplicationEngine>();
        // The context properties and the image provider are registered before load, because
        // Main.qml is evaluated during that call.
        engine->rootContext()->setContextProperty(QStringLiteral("bridge"), &bridge);
        engine->rootContext()->setContextProperty(QStringLiteral("texts"), &texts);
        engine->addImageProvider(QStringLiteral("remote"), images.imageProvider());  // "image://remote/..." icons
        TR("pre-load");
        engine->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
        TR("loaded");
        // load returns nothing; an empty root list is how a failure shows.
        if (engine->rootObjects().isEmpty()) {
            std::fprintf(stderr, "matchday: the interface failed to load\n");
            return 1;
        }
    }
    if (args.isSet(exitWhenHomeOpt)) {
        // The first frame drawn after the home screen appeared ends the run.
        auto* window = engine ? qobject_cast<QQuickWindow*>(engine->rootObjects().value(0)) : nullptr;
        // Registered before Start, so a home screen that appears during Start is noticed too.
        ui.app->PanelHome->panel()->onVisibility([window](bool shown) {
            if (!shown) return;
            TR("home shown");
            if (!window) {
                // Start runs before exec, and quit has no effect without a running event loop, so
                // it is put off until the loop turns.
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
                return;
            }
            // frameSwapped can come from the render thread; the queued connection brings the quit
            // to the main thread.
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { TR("frame"); QCoreApplication::quit(); },
                             Qt::QueuedConnection);
            // Asks for a frame, since a scene with nothing left to change might not draw another.
            window->update();
        });
    }
    ui.app->Start();
    TR("started");
    if (engine) QObject::connect(qobject_cast<QQuickWindow*>(engine->rootObjects().value(0)), &QQuickWindow::frameSwapped, [] { TR("any frame"); });

    // Input calls loop and loop refers to driver, so this order destroys the user before what it
    // uses.
    std::unique_ptr<Driver> driver;
    std::unique_ptr<DriverLoop> loop;
    std::unique_ptr<StdinLines> input;
    if (args.isSet(driveOpt)) {
        // The driver gets its delay, quit, opened-address and screenshot functions from here. Quit
        // goes through a zero timer, so the command that asked for it can return first.
        driver = std::make_unique<Driver>(
            ui, [](int ms, std::function<void()> then) { QTimer::singleShot(ms, std::move(then)); },
            [] { QTimer::singleShot(0, [] { QCoreApplication::quit(); }); }, [&device] { return device.opened(); },
            [&engine](const QString& path) {
                auto* window = engine && !engine->rootObjects().isEmpty()
                                   ? qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst())
                                   : nullptr;
                // False without a window or when the picture can't be saved.
                return window && window->grabWindow().save(path);
            });
        loop = std::make_unique<DriverLoop>(*driver);
        input = std::make_unique<StdinLines>([&loop](const std::string& line) { loop->push(line); },
                                             [] { QCoreApplication::quit(); });
    }
    return qapp.exec();
}

}  // namespace md
