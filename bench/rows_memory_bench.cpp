// What a long home list costs in memory, with the app's real screens drawing it: the app with a
// short list on screen, the peak while a 60,000-tip answer is read, built and drawn, and what stays
// once the list is short again.
//
//   rows_memory_bench          every figure, each list size in a fresh process
//   rows_memory_bench --home N one process: a short list, then N tips, then the short list again
//
// Figures are the process's own (/proc/self/status): VmRSS before and after, VmHWM for the peak
// (restarted just before the long answer is handled). Nothing is trimmed or freed by hand.
#include "view_harness.h"

#include "tips/panel_home.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace md;
using namespace md::bench;

namespace {

constexpr int kShortRows = 20;
constexpr double kPeakBoundMiB = 150;
constexpr double kAfterBoundMiB = 30;

void restartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

int homeProcess(int n) {
    ViewHarness h;
    h.t.logIn();
    const QString path = QStringLiteral("api/match/tiplimit");
    auto show = [&](int rows) {
        h.t.http.forget(path);
        h.t.http.answer(path, 200, homeListAnswer(rows));
        h.untilFrame([&] { h.t.app().PanelLogin->GetTipHome(); });
        // A few more frames and turns of the event loop: what the view defers (pooled delegates,
        // deleteLater) is done before the figure is read.
        for (int i = 0; i < 3; ++i) h.untilFrame([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
        return h.t.app().PanelHome->rowCount();
    };
    if (show(kShortRows) != kShortRows) return 1;
    const double before = statusMiB("VmRSS:");
    restartPeak();
    const int longRows = show(n);
    const double peak = statusMiB("VmHWM:");
    const int shown = h.visibleDelegates(QStringLiteral("PanelHome/GridTip"));
    if (show(kShortRows) != kShortRows) return 1;
    const double after = statusMiB("VmRSS:");
    printResult({before, peak, after, double(longRows), double(shown)});
    return longRows == n && shown > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--home") == 0) return homeProcess(std::max(1, std::atoi(argv[2])));

    const QString self = QCoreApplication::applicationFilePath();
    std::printf("Home list memory, the real screens in an offscreen window (MiB, one fresh process per size).\n");
    std::printf("  tips      app with %d rows   peak (over it)        %d rows again (over it)   rows visible\n", kShortRows,
                kShortRows);
    bool ok = true;
    for (int n : {1000, 10000, 60000}) {
        const auto cols = childResults(self, {QStringLiteral("--home"), QString::number(n)}, 1, 5);
        if (!cols) {
            ok = false;
            continue;
        }
        const double before = (*cols)[0][0], peak = (*cols)[1][0], after = (*cols)[2][0];
        std::printf("  %6d    %8.1f           %8.1f (+%6.1f)     %8.1f (+%5.1f)          %d\n", n, before, peak, peak - before,
                    after, after - before, int((*cols)[4][0]));
        if (n == 60000) {
            std::printf("home_60000_peak_over_mib=%.1f (bound %.0f) home_60000_after_over_mib=%.1f (bound %.0f)\n", peak - before,
                        kPeakBoundMiB, after - before, kAfterBoundMiB);
        }
    }
    return ok ? 0 : 1;
}
