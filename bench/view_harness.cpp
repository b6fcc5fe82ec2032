/*
 * Puts the QML screens over the fake platform, times a step up to the frame that follows it, and
 * carries figures from child processes to their parent. The constructor returns only once the
 * window has drawn, so later calls use window_ without a null check. The constructor, untilFrame
 * and idleFrameMs all rest on waitForFrame, which spins a local event loop while the frame is
 * made. printResult and readResult share one text format, and childResults uses it to collect a
 * column of values per figure.
 */
#include "view_harness.h"

#include "platform/app_fonts.h"

#include <malloc.h>
#include <unistd.h>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace md::bench {

namespace {

// Returns false when the 10 s timer ends the loop first; `at` is then left untouched.
bool waitForFrame(QQuickWindow* window, Clock::time_point& at) {
    std::atomic<bool> swapped{false};
    QEventLoop loop;
    // The render loop may present on its own thread: the time is taken where the frame ends.
    auto c = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            // Frames can keep coming until the disconnect, so just the first may write `at`, which
            // the waiting thread reads after the loop.
            if (swapped.exchange(true)) return;
            at = Clock::now();
            // Queued because the loop belongs to the waiting thread, and because a quit made
            // before exec() starts would be lost.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // A scene with no changes draws nothing by itself, so a frame has to be requested.
    window->update();
    loop.exec();
    QObject::disconnect(c);
    return swapped;
}

}  // namespace

ViewHarness::ViewHarness() : ViewHarness(nullptr, nullptr, {}) {}

ViewHarness::ViewHarness(IHttpClient& http, IFileStore& files, const QString& base) : ViewHarness(&http, &files, base) {}

ViewHarness::ViewHarness(IHttpClient* http, IFileStore* files, const QString& base) : t(http, files, base) {
    // The app's own font configuration, as the app draws (MATCHDAY_SYSTEM_FONTS=1 keeps the system's);
    // before the screens ask for a font.
    useAppFonts();
    // The version check is done for the day, so no request goes out that the bench did not script.
    t.prefs.setInt(QStringLiteral("update"), t.time.now().toTimeZone(t.time.zone()).date().day());
    bridge_ = std::make_unique<UiBridge>(t.ui, t.texts);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    bridge_->serve(*engine_);
    QObject::connect(&t.texts, &QtTranslations::languageChanged, engine_.get(), &QQmlEngine::retranslate);
    engine_->load(QUrl(QStringLiteral("qrc:/MatchdayBench/qml/Main.qml")));
    // The engine owns the window and window_ merely borrows it. A failed load leaves no root
    // objects, and a root that is no window casts to null; both end the process with code 2.
    window_ = engine_->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) {
        std::fprintf(stderr, "bench: the screens failed to load\n");
        std::exit(2);
    }
    Clock::time_point at;
    if (!waitForFrame(window_, at)) {
        std::fprintf(stderr, "bench: the window drew no frame\n");
        std::exit(2);
    }
}

ViewHarness::~ViewHarness() {
    engine_.reset();  // the screens go before the widgets they bind to
}

// Both figures count from the same start: a step of 4 ms whose frame ends at 15 ms gives 4 and 15,
// not 4 and 11.
FrameTiming ViewHarness::untilFrame(const std::function<void()>& step) {
    FrameTiming f;
    const auto start = Clock::now();
    step();
    f.controllersMs = msBetween(start, Clock::now());
    Clock::time_point at;
    if (waitForFrame(window_, at)) f.frameMs = msBetween(start, at);
    return f;
}

// An unset, non-numeric, zero or negative variable leaves the caller's `ms` in force.
void ViewHarness::settle(int ms) {
    // Under valgrind the app needs far longer for the same work: MATCHDAY_BENCH_SETTLE_MS sets the time.
    if (const int set = qEnvironmentVariableIntValue("MATCHDAY_BENCH_SETTLE_MS"); set > 0) ms = set;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double ViewHarness::idleFrameMs() {
    std::vector<double> ms;
    for (int i = 0; i < 9; ++i) ms.push_back(untilFrame([] {}).frameMs);
    // The median of nine, so a single slow frame does not shift the figure.
    return percentile(ms, 0.5);
}

// Null when the path names no widget or when no view in the window shows its model.
QQuickItem* ViewHarness::listFor(const QString& gridPath) const {
    Widget* grid = t.ui.find(gridPath);
    if (!grid) return nullptr;
    QObject* model = grid->hasRecords() ? static_cast<QObject*>(grid->records()) : grid->rowModel();
    // The visual tree: screens made by a Loader are its visual children, not its QObject children.
    std::vector<QQuickItem*> todo{window_->contentItem()};
    while (!todo.empty()) {
        QQuickItem* item = todo.back();
        todo.pop_back();
        // Matched by class name since QQuickItemView is private to Qt Quick; ListView and GridView
        // both derive from it.
        if (item->inherits("QQuickItemView") && item->property("model").value<QObject*>() == model) return item;
        const auto kids = item->childItems();
        todo.insert(todo.end(), kids.begin(), kids.end());
    }
    return nullptr;
}

int ViewHarness::viewCount(const QString& gridPath) const {
    QQuickItem* list = listFor(gridPath);
    // -1 tells a missing list from an empty one, which gives 0.
    return list ? list->property("count").toInt() : -1;
}

int ViewHarness::visibleDelegates(const QString& gridPath) const {
    QQuickItem* list = listFor(gridPath);
    if (!list || !list->isVisible()) return 0;
    auto* content = list->property("contentItem").value<QQuickItem*>();
    if (!content) return 0;
    // Delegates are placed in content coordinates, so the viewport is too: with contentY 100 and
    // height 400 it spans 100 to 500, and a row ending exactly at 100 is not counted.
    const double top = list->property("contentY").toDouble(), bottom = top + list->height();
    int n = 0;
    for (QQuickItem* d : content->childItems())
        if (d->isVisible() && d->height() > 0 && d->y() + d->height() > top && d->y() < bottom) ++n;
    return n;
}

double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm counts in pages: 25600 resident pages of 4096 bytes are 100 MiB.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    return -1;
}

// The content depends on the row number alone, so equal counts give identical text. Rows 3, 6, 9
// carry is_fee 0, rows 5 and 10 carry the customer id, and row 15 has both.
std::string homeListAnswer(int rows) {
    std::string out = R"({"status_code":"00","data":[)";
    for (int i = 1; i <= rows; ++i) {
        out += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"home_team":"Home side )" +
               std::to_string(i) + R"(","guest_team":"Away side )" + std::to_string(i) +
               R"(","price":15000,"end_time":"2025-03-01 19:45:00","currency":1,"match_type":1,"name":"League )" +
               std::to_string(i % 40) + R"(","customer_matche_id":)" + (i % 5 ? "null" : "7") + R"(,"is_fee":)" +
               std::to_string(i % 3 ? 1 : 0) + "}";
    }
    return out + "]}";
}

void resetPeak() {
    // Trimming comes first, or freed pages still resident would count in the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, without interpolation: ten values at 0.5 give lround(4.5) = 5, the upper of
    // the middle two.
    return v[std::min(v.size() - 1, size_t(std::lround(p * double(v.size() - 1))))];
}

void printResult(const std::vector<double>& figures) {
    std::string line = "RESULT";
    char number[64];
    for (double f : figures) {
        std::snprintf(number, sizeof number, " %.3f", f);
        line += number;
    }
    std::printf("%s\n", line.c_str());
    // Output to a pipe is buffered in full, so the flush hands the line over at once.
    std::fflush(stdout);
}

std::optional<std::vector<double>> readResult(const QByteArray& output, size_t count) {
    const qsizetype at = output.indexOf("RESULT ");
    if (at < 0) return std::nullopt;
    std::istringstream in(output.mid(at + 7).toStdString());
    std::vector<double> v(count);
    for (double& x : v)
        if (!(in >> x)) return std::nullopt;
    return v;
}

std::optional<std::vector<std::vector<double>>> childResults(const QString& program, const QStringList& args, int processes,
                                                             size_t count) {
    std::vector<std::vector<double>> columns(count);
    for (int i = 0; i < processes; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, args);
        const bool done = p.waitForFinished(120000);
        if (!done) {
            p.kill();
            p.waitForFinished(5000);
        }
        const QByteArray out = p.readAllStandardOutput();
        // A RESULT line from a process that then crashed or returned non-zero is not accepted.
        const bool exited = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        const auto v = exited ? readResult(out, count) : std::nullopt;
        if (!v) {
            std::fprintf(stderr, "%s %s failed (%s): %s\n", qPrintable(QFileInfo(program).fileName()),
                         qPrintable(args.join(QLatin1Char(' '))),
                         !done     ? "no end within 2 minutes"
                         : !exited ? "exit status"
                                   : "no RESULT line",
                         out.constData());
            // One failed run discards the earlier ones, so every returned column holds `processes`
            // values.
            return std::nullopt;
        }
        for (size_t c = 0; c < count; ++c) columns[c].push_back((*v)[c]);
    }
    return columns;
}

}  // namespace md::bench
