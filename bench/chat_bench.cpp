// The chat room with its real screen (realtime/ChatScreen.qml and realtime/ChatRow.qml, compiled as in the app) in an
// offscreen window.
//
//   chat_bench                 lists of 30 and 1,000 messages, cold and warm pool
//   chat_bench --stream [S]    200 new messages a second for S seconds (default 60) of real time,
//                              with the view drawing; resident memory at 10 s, 30 s and 60 s.
//                              Takes a minute: run it when asked, it is no part of a test run.
//   chat_bench --list N        one process: the first list of N (cold pool), then warm reopenings
//   chat_bench --flood [N]     N pushed messages (default 20,000) in batches of 100 per turn of the
//                              event loop, the view drawing; resident memory before, at the end and
//                              3 s after the flood, the rows in the list and in the pool
//
// A list is measured from the list event's bytes (the text read and decoded, the rows taken from the
// pool or made from the template) to the first frame that shows it; the room's delayed step
// (scrolling to the newest message) is timed apart, from its timer to its frame.
// "cold pool": the first list of a fresh process, nothing pooled, the screen made on first show;
// "warm pool": the room left and reopened, its rows back in the pool and the view's delegates made.
#include "view_harness.h"

#include "realtime/panel_chat.h"
#include "realtime/pool_manager.h"
#include "unit/chat_rows.h"

#include <valgrind/callgrind.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace md;
using namespace md::bench;

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kProcesses = 5;
constexpr int kReopenings = 9;
const QString kTable = QStringLiteral("PanelChat/Table");

// A room opened, permitted and ready for its list, on the real screen.
struct Room {
    ViewHarness h;
    Room() {
        h.t.http.ok(QStringLiteral("api/app/gettextwarning"), R"("Please keep the chat friendly.")");
        h.t.logIn(42);
        open();
    }
    PanelChat& chat() { return *h.t.app().PanelChat; }
    void open() {
        chat().ClickChattIO();
        h.t.sockets.last()->serverSends("server-sent-authenticate", Json::array({true}));
    }
    void leave() { h.t.app().HomePanelClick(); }
    // The list event, to the first frame showing it; then the delayed step, to its frame.
    std::pair<FrameTiming, FrameTiming> list(const std::string& text) {
        // Under callgrind (--instr-atstart=no), the profile holds the first list, from its event to its frame.
        static bool profiled = false;
        const bool profiling = !std::exchange(profiled, true);
        if (profiling) CALLGRIND_START_INSTRUMENTATION;
        const FrameTiming shown =
            h.untilFrame([&] { h.t.sockets.last()->serverSends("server-sent-chat-list", Json::array({text})); });
        if (profiling) CALLGRIND_STOP_INSTRUMENTATION;
        const FrameTiming settled = h.untilFrame([&] { h.t.time.advance(PanelChat::kWaitMs); });
        return {shown, settled};
    }
};

struct ListRun {
    double coldCtl = 0, coldFrame = 0, coldStep = 0, warmCtl = 0, warmFrame = 0, warmStep = 0;
    int rows = 0, shown = 0, pooled = 0;
};

int listProcess(int n) {
    Room room;
    const std::string text = chatListText(1, n);
    ListRun r;
    const auto [cold, coldStep] = room.list(text);
    r.coldCtl = cold.controllersMs;
    r.coldFrame = cold.frameMs;
    r.coldStep = coldStep.frameMs;
    r.rows = room.chat().rowCount();
    r.shown = room.h.visibleDelegates(kTable);
    std::vector<double> ctl, frame, step;
    for (int i = 0; i < kReopenings; ++i) {
        room.leave();
        room.open();
        r.pooled = room.chat().pool().size();
        const auto [warm, warmStep] = room.list(text);
        ctl.push_back(warm.controllersMs);
        frame.push_back(warm.frameMs);
        step.push_back(warmStep.frameMs);
    }
    r.warmCtl = percentile(ctl, 0.5);
    r.warmFrame = percentile(frame, 0.5);
    r.warmStep = percentile(step, 0.5);
    printResult({r.coldCtl, r.coldFrame, r.coldStep, r.warmCtl, r.warmFrame, r.warmStep, double(r.rows), double(r.shown),
                 double(r.pooled)});
    return r.rows == std::min(n, PanelChat::kMaxRows) && r.shown > 0 && r.coldFrame > 0 ? 0 : 1;
}

bool listChildren(int n, ListRun& m) {
    const auto cols =
        childResults(QCoreApplication::applicationFilePath(), {QStringLiteral("--list"), QString::number(n)}, kProcesses, 9);
    if (!cols) return false;
    m.coldCtl = percentile((*cols)[0], 0.5);
    m.coldFrame = percentile((*cols)[1], 0.5);
    m.coldStep = percentile((*cols)[2], 0.5);
    m.warmCtl = percentile((*cols)[3], 0.5);
    m.warmFrame = percentile((*cols)[4], 0.5);
    m.warmStep = percentile((*cols)[5], 0.5);
    // The counts of the last process.
    m.rows = int((*cols)[6].back());
    m.shown = int((*cols)[7].back());
    m.pooled = int((*cols)[8].back());
    return true;
}

int stream(int seconds) {
    Room room;
    room.list(chatListText(1, 50));
    PanelChat& chat = room.chat();
    constexpr int kPerSecond = 200;
    const int total = kPerSecond * seconds;
    std::printf("chat stream: %d messages a second for %d s of real time, the view drawing\n", kPerSecond, seconds);
    std::printf("  resident memory at the start: %.1f MiB (%d rows)\n", rssMiB(), chat.rowCount());

    int sent = 0, frames = 0, framesAtCheck = 0;
    QObject::connect(
        room.h.window(), &QQuickWindow::frameSwapped, room.h.window(), [&] { ++frames; }, Qt::DirectConnection);
    QElapsedTimer clock;
    clock.start();
    int64_t fakeMs = 0;
    std::vector<int> checks;
    for (int c : {10, 30, 60})
        if (c <= seconds) checks.push_back(c);
    if (checks.empty() || checks.back() != seconds) checks.push_back(seconds);
    size_t nextCheck = 0;
    double lastCheckS = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const int64_t now = clock.elapsed();
        const int due = std::min<int64_t>(total, now * kPerSecond / 1000);
        for (; sent < due; ++sent) {
            Json extra = {{"content", "Stream message " + std::to_string(sent) + " — tỉ số 2-1, kèo Arsenal -0.5"},
                          {"like_count", sent % 7},
                          {"customer_id", sent % 5 == 0 ? 42 : 47}};
            if (sent % 50 == 0) extra.update(Json{{"user_id", 1}, {"name", "Admin Matchday"}});
            room.h.t.sockets.last()->serverSends("server-sent-chat", Json::array({chatMessage(100000 + sent, extra).dump()}));
        }
        room.h.t.time.advance(now - fakeMs);  // the room's own timers follow real time
        fakeMs = now;
        if (nextCheck < checks.size() && now >= int64_t(checks[nextCheck]) * 1000) {
            const double s = double(now) / 1000.0;
            std::printf(
                "  at %2d s: resident %.1f MiB, %d rows in the list, %d pooled, %d messages sent, %.0f frames/s since the last "
                "figure\n",
                checks[nextCheck], rssMiB(), chat.rowCount(), chat.pool().size(), sent,
                double(frames - framesAtCheck) / (s - lastCheckS));
            std::fflush(stdout);
            framesAtCheck = frames;
            lastCheckS = s;
            if (++nextCheck == checks.size()) loop.quit();
        }
    });
    tick.start();
    loop.exec();
    std::printf("  target: memory flat under the stream (the figures at 10 s, 30 s and 60 s alike)\n");
    return 0;
}

// Lets the event loop (and the view) run for `ms` of real time.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int flood(int n) {
    Room room;
    room.list(chatListText(1, 30));
    PanelChat& chat = room.chat();
    runFor(1000);
    const double before = rssMiB();
    QElapsedTimer clock;
    clock.start();
    for (int sent = 0; sent < n;) {
        for (int k = 0; k < 100 && sent < n; ++k, ++sent) {
            Json extra = {{"content", "Flood " + std::to_string(sent + 1) + " of " + std::to_string(n)},
                          {"customer_id", sent % 2 ? 47 : 48}};
            if (sent % 2 == 0) extra.update(Json{{"user_id", 1}, {"name", "Admin Matchday"}});
            room.h.t.sockets.last()->serverSends("server-sent-chat", Json::array({chatMessage(900000000 + sent, extra).dump()}));
        }
        QCoreApplication::processEvents();
    }
    const qint64 floodMs = clock.elapsed();
    const double atEnd = rssMiB();
    const int rows = chat.rowCount();
    runFor(3000);
    const double after = rssMiB();
    std::printf("chat flood: %d messages in batches of 100 per turn, the view drawing\n", n);
    std::printf("  resident memory: %.1f MiB before, %.1f MiB at the end (%lld ms), %.1f MiB 3 s later\n", before, atEnd,
                static_cast<long long>(floodMs), after);
    std::printf("  rows: %d in the list (bound %d), %d pooled, %lld discarded by the pool\n", rows, PanelChat::kMaxRows,
                chat.pool().size(), chat.pool().discarded());
    std::printf("chat_flood_rows=%d chat_flood_rss_growth_mib=%.1f (target: rows at the bound, memory back within a few MiB)\n",
                rows, after - before);
    return rows <= PanelChat::kMaxRows ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--list") == 0) return listProcess(std::max(1, std::atoi(argv[2])));
    if (argc > 1 && std::strcmp(argv[1], "--stream") == 0) return stream(argc > 2 ? std::max(1, std::atoi(argv[2])) : 60);
    if (argc > 1 && std::strcmp(argv[1], "--flood") == 0) return flood(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000);

    std::printf("Chat room lists, from the list event's bytes to the first frame showing them (real screen, offscreen).\n");
    std::printf("Medians of %d fresh processes (cold pool) and of %d reopenings in each (warm pool).\n", kProcesses, kReopenings);
    std::printf(
        "  list       cold pool: controllers / to frame (delayed step)   warm pool: controllers / to frame (delayed step)\n");
    bool ok = true;
    for (int n : {30, 1000}) {
        ListRun r;
        if (!listChildren(n, r)) {
            ok = false;
            continue;
        }
        std::printf(
            "  %5d      %8.2f / %8.2f ms (%6.2f)                %8.2f / %8.2f ms (%6.2f)   %d rows visible, %d pooled on "
            "reopening\n",
            n, r.coldCtl, r.coldFrame, r.coldStep, r.warmCtl, r.warmFrame, r.warmStep, r.shown, r.pooled);
        if (n == 1000)
            std::printf(
                "chat_1000_cold_frame_ms=%.2f chat_1000_warm_frame_ms=%.2f (target: the frame < %.0f ms, %s; the "
                "controllers' part %.2f / %.2f ms)\n",
                r.coldFrame, r.warmFrame, kFrameMs, r.coldFrame < kFrameMs && r.warmFrame < kFrameMs ? "met" : "not met",
                r.coldCtl, r.warmCtl);
    }
    return ok ? 0 : 1;
}
