#include "app/app_shell.h"

#include "app/appearance.h"
#include "app/interface.h"
#include "app/ui_bridge.h"
#include "app/window_placement.h"
#include "platform/app_fonts.h"
#include "platform/desktop_social.h"
#ifndef Q_OS_ANDROID
#include "app/single_instance.h"
#include "platform/dbus_notifications.h"
#include "platform/portal_color_scheme.h"
#endif
#include "platform/held_http.h"
#include "platform/keychain_store.h"
#include "platform/qt_file_store.h"
#include "platform/qt_http.h"
#include "platform/qt_image_loader.h"
#include "platform/qt_platform.h"
#include "platform/qt_socket_factory.h"
#include "platform/qt_translations.h"
#include "tips/panel_home.h"
#ifndef MATCHDAY_NO_DRIVER
#include "app/driver.h"
#include "platform/stdin_lines.h"
#endif

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

namespace md {

namespace {

QString location(QStandardPaths::StandardLocation where, const QString& file) {
    const QString dir = QStandardPaths::writableLocation(where);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + file;
}

#ifndef MATCHDAY_NO_DRIVER
// Sequential command processing: a "run" holds back the lines after it until it has answered. Once
// standard input is closed, the app quits after answering every command read before that.
class DriverLoop {
public:
    explicit DriverLoop(Driver& driver) : driver_(driver) {}
    void push(const std::string& line) {
        queue_.push_back(line);
        if (!busy_) next();
    }
    void close() {
        closed_ = true;
        if (!busy_) next();
    }

private:
    void next() {
        if (queue_.empty()) {
            busy_ = false;
            if (closed_) QCoreApplication::quit();
            return;
        }
        busy_ = true;
        const std::string line = queue_.front();
        queue_.pop_front();
        driver_.handle(line, [this](const Json& answer) {
            const std::string out = answer.dump() + "\n";
            std::fwrite(out.data(), 1, out.size(), stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, [this] { next(); });
        });
    }
    Driver& driver_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool closed_ = false;
};
#endif

// Links given at launch or by later launches wait until the home screen has shown once: a tip
// opened before would go with the start-up's screen change.
class LinkInbox {
public:
    void take(const QStringList& links) {
        for (const QString& link : links) {
            if (open_) open_(link);
            else pending_ << link;
        }
    }
    bool open() const { return bool(open_); }
    void open(std::function<void(const QString&)> open) {
        open_ = std::move(open);
        take(std::exchange(pending_, {}));
    }

private:
    std::function<void(const QString&)> open_;
    QStringList pending_;
};

}  // namespace

int runMatchday(int argc, char** argv) {
    QGuiApplication qapp(argc, argv);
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
    QCommandLineOption noWindowOpt(QStringLiteral("no-window"),
                                   QStringLiteral("Run the controllers without the Qt Quick window."));
    QCommandLineOption exitWhenHomeOpt(QStringLiteral("exit-when-home"),
                                       QStringLiteral("Quit once the home list is on screen (start-up benchmark)."));
    args.addOptions({urlOpt, chatOpt, driveOpt, verboseOpt, noWindowOpt, exitWhenHomeOpt});
    args.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A tip's link to open (matchday://tip/<id>)."),
                               QStringLiteral("[link...]"));
    args.process(qapp);

    LinkInbox links;
    links.take(args.positionalArguments());
    std::function<void()> raiseWindow;
#ifndef Q_OS_ANDROID
    // The session's one Matchday is the windowed app a user starts; a driven or windowless run
    // (tests, tools) neither claims the name nor hands over, so that many run side by side.
    SingleInstance instance([&links](const QStringList& more) { links.take(more); },
                            [&raiseWindow] {
                                if (raiseWindow) raiseWindow();
                            });
    if (!args.isSet(noWindowOpt) && !args.isSet(driveOpt)) {
        const SingleInstance::Result claimed = instance.claim(args.positionalArguments());
        if (claimed.claim == SingleInstance::Claim::HandedOver) return 0;
        if (claimed.claim == SingleInstance::Claim::Unanswered) {
            std::fprintf(stderr, "matchday: Matchday runs already (%s) but did not answer: %s\n",
                         qPrintable(SingleInstance::kBusName), qPrintable(claimed.error));
            return 1;
        }
    }
#endif

    const bool withWindow = !args.isSet(noWindowOpt);
    FileLog log(location(QStandardPaths::AppLocalDataLocation, QStringLiteral("logs/debug.log")), args.isSet(verboseOpt));
    QtPreferences prefs(location(QStandardPaths::AppConfigLocation, QStringLiteral("settings.ini")), &log);
    // What the start-up sets (a first start's language and version check) is written after the
    // first frame (below): each write of the file waits for the disk twice.
    if (withWindow) prefs.holdWrites();
    // The fonts the interface draws, in a font configuration of the app's own (platform/app_fonts.h),
    // unless the settings ask for the system's; before anything asks for a font.
    const bool ownFonts = withWindow && prefs.getInt(QStringLiteral("fonts/system")) != 1 && useAppFonts();
    if (withWindow)
        log.info(lcApp(), ownFonts ? QStringLiteral("Fonts: the app's own font configuration (Noto Sans, Noto Color Emoji)")
                                   : QStringLiteral("Fonts: the system's font configuration"));
    QtClock clock;
    QtDevice device;
    device.setRecordOnly(args.isSet(driveOpt));
    QtTranslations texts;
    QtHttpClient network;
    // Answers with a longer body are refused unread; the settings file may set another limit.
    if (const int limit = prefs.getInt(QStringLiteral("server/max_answer_bytes")); limit > 0) network.setMaxAnswerBytes(limit);
    HeldHttpClient http(network);
    // One keystore entry per profile location, so two profiles of one user never share a password.
    KeychainStore secure(QStringLiteral("matchday:") + QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), log);
    // Read only where a log-in was remembered (a password is stored only beside its user name), and
    // after the first frame (below): the read is a session-bus round trip through libsecret, which
    // loads GLib's bus code and starts its threads, and the log-in waits for it in any case.
    if (prefs.has(QStringLiteral("Username"))) secure.loadLater({QStringLiteral("Password")});
    DesktopSocialLogin social(clock, location(QStandardPaths::AppLocalDataLocation, QStringLiteral("logs/analytics.jsonl")),
                              prefs.getString(QStringLiteral("dev/social_token")));
    // The socket client's own lines (connections, drops) go to the debug log; they never carry the token.
    QtSocketFactory sockets([&log](const QString& line) { log.debug(lcSocket(), line); });
    QtImageLoader images(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));

    // Command line first, then the settings file, then the addresses built into the app.
    auto setting = [&](const QCommandLineOption& opt, const QString& key, const char* builtIn) {
        if (args.isSet(opt)) return args.value(opt);
        const QString stored = prefs.getString(key);
        return stored.isEmpty() ? QString::fromUtf8(builtIn) : stored;
    };
    const QString url = setting(urlOpt, QStringLiteral("server/url"), MATCHDAY_DEFAULT_URL);
    const QString urlChat = setting(chatOpt, QStringLiteral("server/chat_url"), MATCHDAY_DEFAULT_CHAT_URL);

    // Kept lists and bought tips: the cache location, a folder of the user's alone.
    QtFileStore keptFiles(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/offline"), log);
    // A kept list's write (synced to the disk) on the store's own thread, not before the frame
    // that shows the list; every write handed over is finished before the app ends.
    keptFiles.writeInBackground();
    Platform platform{http, log, prefs, secure, texts, clock, clock, device, social, &sockets, &images, &keptFiles};
#ifndef Q_OS_ANDROID
    // Android's notification manager is yet to serve INotifications; until then no reminders there.
    DBusNotifications notifications(QStringLiteral("Matchday"), QStringLiteral(MATCHDAY_APP_ID), log);
    platform.notifications = &notifications;
#endif
    Interface ui = buildInterface(platform, url, urlChat);

    UiBridge bridge(ui, texts);
    // Light or dark: the settings screen's choice, and for "as the system" the desktop's preference,
    // followed while the app runs.
    Appearance appearance(readColorSchemeChoice(prefs));
    ui.app->onColorSchemeChanged([&appearance, &prefs] { appearance.setChoice(readColorSchemeChoice(prefs)); });
#ifndef Q_OS_ANDROID
    PortalColorScheme desktopScheme(QDBusConnection::sessionBus(),
                                    [&appearance](DesktopScheme scheme) { appearance.setDesktopScheme(scheme); });
    if (withWindow) desktopScheme.start();
#endif
    if (withWindow)
        social.setPrompt([&bridge](std::function<void(const QString&)> answer) { bridge.openSocialPrompt(std::move(answer)); });
    std::unique_ptr<QQmlApplicationEngine> engine;
    auto window = [&engine]() -> QQuickWindow* {
        return engine && !engine->rootObjects().isEmpty() ? qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst())
                                                          : nullptr;
    };
    // The first frame drawn after the home screen appeared ends the run.
    // The run ends at that frame, without the tear-down of a quit, which is no part of start-up (the
    // benchmark's empty window ends the same way). Logs are written as they change; the settings
    // and the kept files still on their way to the disk are written first, so nothing is lost.
    auto quitAfterNextFrame = [&prefs, &keptFiles](QQuickWindow* w) {
        QObject::connect(
            w, &QQuickWindow::frameSwapped, w,
            [&prefs, &keptFiles] {
                prefs.writeHeld();
                keptFiles.finishWrites();
                std::fflush(nullptr);
                std::_Exit(0);
            },
            Qt::QueuedConnection);
        w->update();
    };
    if (args.isSet(exitWhenHomeOpt)) {
        ui.app->PanelHome->panel()->onVisibility([window, withWindow, quitAfterNextFrame](bool shown) {
            if (!shown) return;
            if (QQuickWindow* w = window()) {
                quitAfterNextFrame(w);
            } else if (!withWindow) {
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            }
            // With a window still to come, the home shown at start-up (a kept list) is seen below
            // once the interface is loaded.
        });
    }
    ui.app->PanelHome->panel()->onVisibility([&links, &ui](bool shown) {
        if (!shown || links.open()) return;
        QTimer::singleShot(0, [&links, &ui] { links.open([&ui](const QString& link) { ui.app->OpenLink(link); }); });
    });
    // The start-up requests go out first, so that the server answers while the interface loads.
    // Over a kept home list their answers wait for the first frame (below): that frame shows the
    // list at once, and the refresh follows it.
    if (withWindow) http.hold();
    ui.app->Start();
    const bool keptHomeShown = ui.app->PanelHome->panel()->visible();
    if (!keptHomeShown) http.release();
    if (!withWindow) secure.startLoading();
    // Once the first frame has been swapped and the events that came with it are handled; a window
    // that is never drawn (hidden, never exposed) holds nothing back for more than a second.
    auto afterFirstFrame = [&qapp](QQuickWindow* w, std::function<void()> then) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        auto once = [connection, then = std::move(then)] {
            if (!*connection) return;
            QObject::disconnect(*connection);
            *connection = {};
            then();
        };
        *connection = QObject::connect(
            w, &QQuickWindow::frameSwapped, &qapp, [&qapp, once] { QTimer::singleShot(0, &qapp, once); }, Qt::QueuedConnection);
        QTimer::singleShot(1000, &qapp, once);
    };
    if (withWindow) {
        engine = std::make_unique<QQmlApplicationEngine>();
        bridge.serve(*engine);
        appearance.serve(*engine);
        QObject::connect(&texts, &QtTranslations::languageChanged, engine.get(), &QQmlEngine::retranslate);
        engine->addImageProvider(QStringLiteral("remote"), images.imageProvider());  // "image://remote/..." icons
        engine->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
        if (engine->rootObjects().isEmpty()) {
            std::fprintf(stderr, "matchday: the interface failed to load\n");
            return 1;
        }
        // The off-screen platform's screen is made up (800 x 600): there the window keeps its size,
        // and its place is not kept.
        QQuickWindow* w = window();
        if (w && w->screen() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QList<QRect> screens;
            for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
            (new WindowPlacement(*w, prefs))->restore(w->size(), screens, w->screen()->availableGeometry());
        }
        raiseWindow = [w] {
            if (!w) return;
            w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
            w->requestActivate();
        };
        // A kept home list was shown by the start-up decision, before there was a window: the
        // interface's first frame shows it.
        if (w && args.isSet(exitWhenHomeOpt) && keptHomeShown) quitAfterNextFrame(w);
        // The keystore, the held answers and the settings after the first frame too.
        if (w) {
            if (secure.loading()) afterFirstFrame(w, [&secure] { secure.startLoading(); });
            if (http.holding()) afterFirstFrame(w, [&http] { http.release(); });
            afterFirstFrame(w, [&prefs] { prefs.writeHeld(); });
        } else {
            if (secure.loading()) QTimer::singleShot(0, &qapp, [&secure] { secure.startLoading(); });
            if (http.holding()) QTimer::singleShot(0, &qapp, [&http] { http.release(); });
            prefs.writeHeld();
        }
    }

#ifndef MATCHDAY_NO_DRIVER
    std::unique_ptr<Driver> driver;
    std::unique_ptr<DriverLoop> loop;
    std::unique_ptr<StdinLines> input;
    if (args.isSet(driveOpt)) {
        driver = std::make_unique<Driver>(
            ui, [](int ms, std::function<void()> then) { QTimer::singleShot(ms, std::move(then)); },
            [] { QTimer::singleShot(0, [] { QCoreApplication::quit(); }); }, [&device] { return device.opened(); },
            [window](const QString& path) {
                QQuickWindow* w = window();
                return w && w->grabWindow().save(path);
            });
        loop = std::make_unique<DriverLoop>(*driver);
        input = std::make_unique<StdinLines>([&loop](const std::string& line) { loop->push(line); }, [&loop] { loop->close(); });
    }
#endif
    const int status = qapp.exec();
    // Written before the app's objects go: a kept list still on its way to the disk, and settings
    // changed before a first frame that never came.
    keptFiles.finishWrites();
    prefs.writeHeld();
    // A password stored just before quitting (an accepted log-in or registration) may still be on its
    // way to the keystore: let it arrive rather than lose it.
    QElapsedTimer waited;
    waited.start();
    while (secure.pendingWrites() > 0 && waited.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return status;
}

}  // namespace md
