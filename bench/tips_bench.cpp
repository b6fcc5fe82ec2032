// The two biggest tip lists, from the answer's bytes to the first frame that shows their rows: the
// home list at 10, 100, 1,000 and 10,000 rows, and today's tips as 50 leagues of 20. The real path:
// the body is read, decoded and built into rows by the controllers, and the app's own screens
// (Main.qml, tips/TipRow.qml, ... compiled as in the app) draw them in an offscreen window.
//
//   tips_bench             every figure; each "first" is the first list of a fresh process
//   tips_bench --home N    one process: the first home list of N rows, then rebuilds
//   tips_bench --today     one process: the first today's tips list, then rebuilds
//
// "first": the first list the process shows (the screen's delegates are created, nothing pooled);
// "rebuild": the same answer again with the list on screen (the view reuses its delegates).
#include "view_harness.h"

#include "tips/panel_main.h"
#include "tips/panel_today.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace md;
using namespace md::bench;

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kProcesses = 5;  // fresh processes per figure, for the first lists
constexpr int kRebuilds = 9;

std::string homeAnswer(int rows) {
    std::string out = R"({"status_code":"00","data":[)";
    for (int i = 1; i <= rows; ++i) {
        out += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"home_team":"Home side )" +
               std::to_string(i) + R"(","guest_team":"Away side )" + std::to_string(i) +
               R"(","price":15000,"end_time":"2025-03-01 19:45:00","currency":1,"match_type":1,"name":"League )" +
               std::to_string(i % 40) + R"(","customer_matche_id":)" + (i % 5 ? "null" : "7") +
               R"(,"is_fee":)" + std::to_string(i % 3 ? 1 : 0) + "}";
    }
    return out + "]}";
}

std::string todayAnswer(int groups, int perGroup) {
    std::string out = R"({"status_code":"00","data":{)";
    int64_t id = 1;
    for (int g = 0; g < groups; ++g) {
        const std::string league = "League " + std::to_string(g);
        out += (g ? ",\"" : "\"") + league + "\":[";
        for (int i = 0; i < perGroup; ++i, ++id) {
            out += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(id) +
                   R"(,"football_league_id":)" + std::to_string(g) + R"(,"name":")" + league +
                   R"(","home_team":"Home side )" + std::to_string(id) + R"(","guest_team":"Away side )" +
                   std::to_string(id) + R"(","prize_home":"0.92","handicap":"1/4 : 0","prize_away":"0.98","is_fee":)" +
                   std::to_string(id % 3 ? 1 : 0) + R"(,"price":15000,"end_time":"2025-03-01 19:45:00","match_type":1,)"
                   R"("customer_matche_id":)" + (id % 5 ? "null" : "7") + "}";
        }
        out += "]";
    }
    return out + "}}";
}

// One process's figures, as the line it prints for the parent.
struct Run {
    double firstCtl = 0, firstFrame = 0, rebuildCtl = 0, rebuildFrame = 0, rebuildWorst = 0;
    int rows = 0, shown = 0;
    double idle = 0;
    double later = 0;  // what a list leaves for after its first frame (today: the rows further down)
};

void printRun(const Run& r) {
    printResult({r.firstCtl, r.firstFrame, r.rebuildCtl, r.rebuildFrame, r.rebuildWorst, double(r.rows), double(r.shown), r.idle,
                 r.later});
}

// `later`: runs what the step left for after its first frame (timed as Run::later after the first
// list, untimed after each rebuild), so every rebuild replaces a whole list.
template <class Step>
Run measure(ViewHarness& h, Step step, const QString& grid, const std::function<int()>& rows,
            const std::function<void()>& later = [] {}) {
    Run r;
    const FrameTiming first = h.untilFrame(step);
    r.firstCtl = first.controllersMs;
    r.firstFrame = first.frameMs;
    r.shown = h.visibleDelegates(grid);
    r.later = h.untilFrame(later).frameMs;
    r.rows = rows();
    std::vector<double> ctl, frame;
    for (int i = 0; i < kRebuilds; ++i) {
        const FrameTiming f = h.untilFrame(step);
        later();
        ctl.push_back(f.controllersMs);
        frame.push_back(f.frameMs);
    }
    r.rebuildCtl = percentile(ctl, 0.5);
    r.rebuildFrame = percentile(frame, 0.5);
    r.rebuildWorst = percentile(frame, 1.0);
    r.idle = h.idleFrameMs();
    return r;
}

int homeProcess(int n) {
    ViewHarness h;
    h.t.logIn();
    h.t.http.answer(QStringLiteral("api/match/tiplimit"), 200, homeAnswer(n));
    const Run r = measure(h, [&] { h.t.app().PanelLogin->GetTipHome(); }, QStringLiteral("PanelHome/GridTip"),
                          [&] { return h.t.app().PanelHome->GridTip->childCount(); });
    printRun(r);
    return r.rows == n && r.shown > 0 && r.firstFrame > 0 ? 0 : 1;
}

int todayProcess() {
    ViewHarness h;
    h.t.logIn();
    h.t.http.answer(QStringLiteral("api/match/gettiptoday?ordering=1"), 200, todayAnswer(50, 20));
    auto rows = [&] {
        int n = 0;
        for (Widget* g : h.t.app().PanelToday->tableToday->children()) n += 1 + g->w(QStringLiteral("gridToday"))->childCount();
        return n;
    };
    const Run r = measure(
        h,
        [&] {
            h.t.app().PanelMain->OnTodayClick();
            h.t.time.advance(0);  // the table's layout on the next turn
        },
        QStringLiteral("PanelToday/tableToday"), rows, [&] { h.t.time.advance(PanelToday::kLaterRowsMs); });
    printRun(r);
    // The screen may not list its rows yet (a placeholder): the figure is then the controllers' and a frame.
    return r.rows == 50 * 21 && r.firstFrame > 0 ? 0 : 1;
}

// Runs this program for one figure in kProcesses fresh processes; the median of each column.
bool children(const QString& self, const QStringList& args, Run& median) {
    const auto cols = childResults(self, args, kProcesses, 9);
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
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--home") == 0) return homeProcess(std::max(1, std::atoi(argv[2])));
    if (argc > 1 && std::strcmp(argv[1], "--today") == 0) return todayProcess();

    const QString self = QCoreApplication::applicationFilePath();
    std::printf("From the answer's bytes to the first frame showing the rows (real screens, offscreen window).\n");
    std::printf("Medians of %d fresh processes; rebuilds: median of %d in each (worst: the worst of all).\n", kProcesses,
                kRebuilds);
    std::printf("  list               first: controllers / to frame    rebuild: controllers / to frame (worst)\n");
    bool ok = true;
    std::map<int, Run> home;
    for (int n : {10, 100, 1000, 10000}) {
        Run r;
        if (!children(self, {QStringLiteral("--home"), QString::number(n)}, r)) {
            ok = false;
            continue;
        }
        home[n] = r;
        std::printf("  home %6d rows    %8.2f / %8.2f ms          %8.2f / %8.2f ms (%.2f)   %d rows visible%s\n", n,
                    r.firstCtl, r.firstFrame, r.rebuildCtl, r.rebuildFrame, r.rebuildWorst, r.shown,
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
        std::printf("home_1000_first_frame_ms=%.2f (target < %.0f ms) home_1000_minus_10_ms=%.2f\n", home[1000].firstFrame,
                    kFrameMs, home[1000].firstFrame - home[10].firstFrame);
    }
    if (home.count(10))
        std::printf("  (a frame asked for with nothing changed takes %.2f ms here: the render loop's own delay, in every figure)\n",
                    home[10].idle);
    Run today;
    if (children(self, {QStringLiteral("--today")}, today)) {
        std::printf("  today 50x20         %8.2f / %8.2f ms          %8.2f / %8.2f ms (%.2f)   %d league groups on screen\n",
                    today.firstCtl, today.firstFrame, today.rebuildCtl, today.rebuildFrame, today.rebuildWorst, today.shown);
        std::printf("  today: the rows further down, built after the first frame, to their frame: %.2f ms\n", today.later);
        if (today.shown == 0) std::printf("  (the today screen lists no rows yet: its figure is the controllers' work and a frame)\n");
        std::printf("today_50x20_first_frame_ms=%.2f today_50x20_rebuild_frame_ms=%.2f (target < %.0f ms)\n",
                    today.firstFrame, today.rebuildFrame, kFrameMs);
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
