// The two biggest tip lists, from the answer's last byte to the first frame that shows their rows:
// the home list at 10, 100, 1,000 and 10,000 rows, and today's tips as 50 leagues of 20. The real
// path: a loopback server answers on its own thread through the app's HTTP client
// (QtHttpClient, a socket on 127.0.0.1), the controllers decode the body and build the rows, the
// list is kept for offline use through the real file store (QtFileStore: a temporary file written,
// synced and renamed in a temporary folder, on the store's own thread as in the app), and the app's own screens (Main.qml, tips/TipRow.qml, ... compiled
// as in the app) draw them in an offscreen window.
//
//   tips_bench             every figure; each "first" is the first list of a fresh process
//   tips_bench --home N    one process: the first home list of N rows, then rebuilds
//   tips_bench --today     one process: the first today's tips list, then rebuilds
//   ... --memory-store     (after either) the lists kept in memory instead of on the disk
//
// "first": the first list the process shows (the screen's delegates are created, nothing pooled);
// "rebuild": the same answer again with the list on screen (the view reuses its delegates).
// "handled": the answer's callback on the main thread (decoding, rows, the kept copy), a part of
// the figure; the rest is the client's delivery of the bytes and the frame.
#include "loopback_server.h"
#include "view_harness.h"

#include "platform/qt_file_store.h"
#include "platform/qt_http.h"

#include "tips/panel_main.h"
#include "tips/panel_today.h"

#include <valgrind/callgrind.h>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace md;
using namespace md::bench;

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kProcesses = 5;  // fresh processes per figure, for the first lists
constexpr int kRebuilds = 9;
// Today's first list comes after the app has been up this long, as a user's tap on its tab would:
// its screen is made ahead by then.
constexpr int kSettleMs = 2000;

std::string todayAnswer(int groups, int perGroup) {
    std::string out = R"({"status_code":"00","data":{)";
    int64_t id = 1;
    for (int g = 0; g < groups; ++g) {
        const std::string league = "League " + std::to_string(g);
        out += (g ? ",\"" : "\"") + league + "\":[";
        for (int i = 0; i < perGroup; ++i, ++id) {
            out += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"football_league_id":)" +
                   std::to_string(g) + R"(,"name":")" + league + R"(","home_team":"Home side )" + std::to_string(id) +
                   R"(","guest_team":"Away side )" + std::to_string(id) +
                   R"(","prize_home":"0.92","handicap":"1/4 : 0","prize_away":"0.98","is_fee":)" +
                   std::to_string(id % 3 ? 1 : 0) +
                   R"(,"price":15000,"end_time":"2025-03-01 19:45:00","match_type":1,)"
                   R"("customer_matche_id":)" +
                   (id % 5 ? "null" : "7") + "}";
        }
        out += "]";
    }
    return out + "}}";
}

// Times the answers to one path: when its callback began and ended, and whether the first frame
// after it has come. A frame is swapped on the render loop's thread, so the count is atomic.
class TimedHttp : public IHttpClient {
public:
    TimedHttp(IHttpClient& inner, QString path) : inner_(inner), path_(std::move(path)) {}
    void send(const HttpRequest& request, HttpCallback done) override {
        if (!request.url.contains(path_)) return inner_.send(request, std::move(done));
        inner_.send(request, [this, done](const HttpResult& r) {
            handledFrom = Clock::now();
            done(r);
            if (afterAnswer) afterAnswer();
            handledTo = Clock::now();
            ++handled;
        });
    }
    std::function<void()> afterAnswer;  // what the controllers leave for the next turn (fake timers)
    Clock::time_point handledFrom, handledTo;
    std::atomic<int> handled{0};

private:
    IHttpClient& inner_;
    QString path_;
};

// With --memory-store the lists are kept in memory (the tests' store) instead: the difference is
// what the kept copy's write on the disk still costs the main thread.
bool memoryStore = false;

// The real HTTP client and file store, with the loopback server that answers them.
struct RealPath {
    LoopbackServer server;
    QtHttpClient client;
    TimedHttp http;
    QTemporaryDir folder;
    FakeLog log;
    QtFileStore disk;
    FakeFileStore memory;
    // The kept copy written as the app writes it: on the store's own thread.
    RealPath(const QString& path) : http(client, path), disk(folder.path() + QStringLiteral("/offline"), log) {
        disk.writeInBackground();
    }
    IFileStore& files() { return memoryStore ? static_cast<IFileStore&>(memory) : disk; }
    qint64 keptBytes() const {
        qint64 n = 0;
        if (memoryStore)
            for (const auto& [name, bytes] : memory.files) n += bytes.size();
        else
            for (const QString& name : disk.names()) n += QFileInfo(disk.folder() + QLatin1Char('/') + name).size();
        return n;
    }
};

struct Timing {
    double handled = -1;    // the answer's callback
    double frame = -1;      // from the answer's last byte written to the end of the first frame after the callback
    double delivered = -1;  // from the last byte to the callback: the client reading and handing the answer over
};

// Sends the request (`step`), and runs the event loop until the first frame swapped after its answer
// was handled.
Timing answerToFrame(ViewHarness& h, RealPath& real, const std::string& path, const std::function<void()>& step) {
    Timing t;
    const int before = real.http.handled;
    Clock::time_point frameAt{};
    std::atomic<bool> got{false};
    QEventLoop loop;
    auto c = QObject::connect(
        h.window(), &QQuickWindow::frameSwapped, h.window(),
        [&] {
            if (real.http.handled == before || got.exchange(true)) return;
            frameAt = Clock::now();
            CALLGRIND_STOP_INSTRUMENTATION;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Under callgrind (--instr-atstart=no), the profile holds the first list, from the request to its frame.
    static bool profiled = false;
    if (!std::exchange(profiled, true)) CALLGRIND_START_INSTRUMENTATION;
    step();
    loop.exec();
    QObject::disconnect(c);
    if (!got) return t;
    t.handled = msBetween(real.http.handledFrom, real.http.handledTo);
    t.frame = msBetween(real.server.lastByteAt(path), frameAt);
    t.delivered = msBetween(real.server.lastByteAt(path), real.http.handledFrom);
    return t;
}

// One process's figures, as the line it prints for the parent.
struct Run {
    double firstCtl = 0, firstFrame = 0, rebuildCtl = 0, rebuildFrame = 0, rebuildWorst = 0;
    int rows = 0, shown = 0;
    double idle = 0;
    double later = 0;      // what a list leaves for after its first frame (today: the rows further down)
    double keptBytes = 0;  // the kept copy on disk after the first list
    double delivered = 0;  // the first list's bytes, from the last one to the callback
};

void printRun(const Run& r) {
    printResult({r.firstCtl, r.firstFrame, r.rebuildCtl, r.rebuildFrame, r.rebuildWorst, double(r.rows), double(r.shown), r.idle,
                 r.later, r.keptBytes, r.delivered});
}

// `later`: runs what the step left for after its first frame (timed as Run::later after the first
// list, untimed after each rebuild), so every rebuild replaces a whole list.
Run measure(
    ViewHarness& h, RealPath& real, const std::string& path, const std::function<void()>& step, const QString& grid,
    const std::function<int()>& rows, const std::function<void()>& later = [] {}) {
    Run r;
    const Timing first = answerToFrame(h, real, path, step);
    r.firstCtl = first.handled;
    r.firstFrame = first.frame;
    r.delivered = first.delivered;
    r.shown = h.visibleDelegates(grid);
    r.keptBytes = double(real.keptBytes());
    r.later = h.untilFrame(later).frameMs;
    r.rows = rows();
    std::vector<double> ctl, frame;
    for (int i = 0; i < kRebuilds; ++i) {
        const Timing f = answerToFrame(h, real, path, step);
        later();
        ctl.push_back(f.handled);
        frame.push_back(f.frame);
    }
    r.rebuildCtl = percentile(ctl, 0.5);
    r.rebuildFrame = percentile(frame, 0.5);
    r.rebuildWorst = percentile(frame, 1.0);
    r.idle = h.idleFrameMs();
    return r;
}

int homeProcess(int n) {
    const std::string path = "api/match/tiplimit";
    RealPath real(QString::fromStdString(path));
    real.server.answer(path, homeListAnswer(n));
    ViewHarness h(real.http, real.files(), real.server.base());
    h.t.logIn();
    // In real time the first home list is drawn before the screens made ahead a second after start;
    // under valgrind that second passes first: MATCHDAY_BENCH_SETTLE_MS lets them be made before.
    if (qEnvironmentVariableIsSet("MATCHDAY_BENCH_SETTLE_MS")) h.settle(0);
    const Run r = measure(
        h, real, path, [&] { h.t.app().PanelLogin->GetTipHome(); }, QStringLiteral("PanelHome/GridTip"),
        [&] { return h.t.app().PanelHome->rowCount(); });
    printRun(r);
    return r.rows == n && r.shown > 0 && r.firstFrame > 0 && r.keptBytes > 0 ? 0 : 1;
}

int todayProcess() {
    const std::string path = "api/match/gettiptoday";
    RealPath real(QString::fromStdString(path));
    real.server.answer(path, todayAnswer(50, 20));
    ViewHarness h(real.http, real.files(), real.server.base());
    h.t.logIn();
    real.http.afterAnswer = [&] { h.t.time.advance(0); };  // the table's layout on the next turn
    h.settle(kSettleMs);
    auto rows = [&] {
        int n = 0;
        for (Widget* g : h.t.app().PanelToday->tableToday->children())
            n += 1 + g->w(QStringLiteral("gridToday"))->records()->size();
        return n;
    };
    const Run r = measure(
        h, real, path, [&] { h.t.app().PanelMain->OnTodayClick(); }, QStringLiteral("PanelToday/tableToday"), rows,
        [&] { h.t.time.advance(PanelToday::kLaterRowsMs); });
    printRun(r);
    return r.rows == 50 * 21 && r.firstFrame > 0 && r.keptBytes > 0 ? 0 : 1;
}

// Runs this program for one figure in kProcesses fresh processes; the median of each column.
bool children(const QString& self, const QStringList& args, Run& median) {
    const auto cols = childResults(self, args, kProcesses, 11);
    if (!cols) return false;
    median.firstCtl = percentile((*cols)[0], 0.5);
    median.firstFrame = percentile((*cols)[1], 0.5);
    median.rebuildCtl = percentile((*cols)[2], 0.5);
    median.rebuildFrame = percentile((*cols)[3], 0.5);
    median.rebuildWorst = percentile((*cols)[4], 1.0);
    // The counts and the idle frame of the last process.
    median.rows = int((*cols)[5].back());
    median.shown = int((*cols)[6].back());
    median.idle = (*cols)[7].back();
    median.later = percentile((*cols)[8], 0.5);
    median.keptBytes = (*cols)[9].back();
    median.delivered = percentile((*cols)[10], 0.5);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    memoryStore = argc > 1 && std::strcmp(argv[argc - 1], "--memory-store") == 0;
    if (argc > 2 && std::strcmp(argv[1], "--home") == 0) return homeProcess(std::max(1, std::atoi(argv[2])));
    if (argc > 1 && std::strcmp(argv[1], "--today") == 0) return todayProcess();

    const QString self = QCoreApplication::applicationFilePath();
    std::printf(
        "From the answer's last byte (a loopback server, the app's HTTP client) to the first frame showing the rows\n"
        "(real screens, offscreen window; the list kept through the real file store).\n");
    std::printf("Medians of %d fresh processes; rebuilds: median of %d in each (worst: the worst of all).\n", kProcesses,
                kRebuilds);
    std::printf("  list               first: handled / to frame        rebuild: handled / to frame (worst)\n");
    bool ok = true;
    std::map<int, Run> home;
    for (int n : {10, 100, 1000, 10000}) {
        Run r;
        if (!children(self, {QStringLiteral("--home"), QString::number(n)}, r)) {
            ok = false;
            continue;
        }
        home[n] = r;
        std::printf("  home %6d rows    %8.2f / %8.2f ms          %8.2f / %8.2f ms (%.2f)   %d rows visible, kept %.0f KB%s\n", n,
                    r.firstCtl, r.firstFrame, r.rebuildCtl, r.rebuildFrame, r.rebuildWorst, r.shown, r.keptBytes / 1000,
                    n == 1000 ? "   target: first < 16 ms" : "");
    }
    if (home.count(10) && home.count(1000) && home.count(10000)) {
        auto perRow = [&](int n, double Run::*field) { return (home[n].*field - home[10].*field) * 1000.0 / double(n - 10); };
        std::printf("  per row beyond 10: first %.2f us (1,000) %.2f us (10,000); rebuild %.2f us (1,000) %.2f us (10,000)\n",
                    perRow(1000, &Run::firstFrame), perRow(10000, &Run::firstFrame), perRow(1000, &Run::rebuildFrame),
                    perRow(10000, &Run::rebuildFrame));
        std::printf("  linear: per-row cost at 10,000 / at 1,000 = %.2f (first), %.2f (rebuild); 1.0 is linear\n",
                    perRow(10000, &Run::firstFrame) / perRow(1000, &Run::firstFrame),
                    perRow(10000, &Run::rebuildFrame) / perRow(1000, &Run::rebuildFrame));
        std::printf("  (of the first 1,000: %.2f ms from the last byte to the callback, %.2f ms in it)\n", home[1000].delivered,
                    home[1000].firstCtl);
        std::printf("home_1000_first_frame_ms=%.2f (target < %.0f ms, %s) home_1000_minus_10_ms=%.2f\n", home[1000].firstFrame,
                    kFrameMs, home[1000].firstFrame < kFrameMs ? "met" : "not met", home[1000].firstFrame - home[10].firstFrame);
    }
    Run inMemory;
    if (home.count(1000) &&
        children(self, {QStringLiteral("--home"), QStringLiteral("1000"), QStringLiteral("--memory-store")}, inMemory))
        std::printf(
            "  the kept copy's write (on the store's thread), home 1,000: first %.2f ms of the callback, %.2f ms of the frame;"
            " rebuild %.2f / %.2f ms (against the lists kept in memory)\n",
            home[1000].firstCtl - inMemory.firstCtl, home[1000].firstFrame - inMemory.firstFrame,
            home[1000].rebuildCtl - inMemory.rebuildCtl, home[1000].rebuildFrame - inMemory.rebuildFrame);
    if (home.count(10))
        std::printf(
            "  (a frame asked for with nothing changed takes %.2f ms here: the render loop's own delay, in every figure)\n",
            home[10].idle);
    Run today;
    if (children(self, {QStringLiteral("--today")}, today)) {
        std::printf("  today 50x20         %8.2f / %8.2f ms          %8.2f / %8.2f ms (%.2f)   %d league groups on screen\n",
                    today.firstCtl, today.firstFrame, today.rebuildCtl, today.rebuildFrame, today.rebuildWorst, today.shown);
        std::printf("  today: the rows further down, built after the first frame, to their frame: %.2f ms\n", today.later);
        std::printf("today_50x20_first_frame_ms=%.2f today_50x20_rebuild_frame_ms=%.2f (target < %.0f ms, %s)\n",
                    today.firstFrame, today.rebuildFrame, kFrameMs,
                    today.firstFrame < kFrameMs && today.rebuildFrame < kFrameMs ? "met" : "not met");
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
