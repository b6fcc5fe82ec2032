#pragma once
// The app's real screens (qrc:/MatchdayBench/qml/Main.qml, compiled ahead of time as in the app) bound to the real
// controllers, which run on the fake platform facilities, in an offscreen Qt Quick window. For
// figures that end at the first frame the screens draw, not at the controllers' last call.
#include "app/ui_bridge.h"
#include "fakes/fake_platform.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace md::bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct FrameTiming {
    double controllersMs = -1;  // the step itself: bytes read, decoded, widgets built
    double frameMs = -1;        // from the start of the step to the end of the first frame after it
};

class ViewHarness {
public:
    // Builds the interface on fakes, loads the screens and waits for the window's first frame.
    ViewHarness();
    // The same with a real HTTP client answering from `base` and a real file store.
    ViewHarness(IHttpClient& http, IFileStore& files, const QString& base);
    ~ViewHarness();

    TestApp t;
    QQuickWindow* window() const { return window_; }

    // Runs `step`, then the event loop until the window has presented a frame begun after it.
    // frameMs stays -1 when no frame came within 10 s.
    FrameTiming untilFrame(const std::function<void()>& step);
    // A frame asked for with nothing changed: the render loop's own delay, part of every figure.
    double idleFrameMs();
    // Runs the event loop for `ms` of real time: what the app does on its own after its start (the bar's
    // screens made ahead) before a user's first tap.
    void settle(int ms);

    // The list view bound to a grid widget's rows: how many rows it counts, and how many of its
    // delegates are instantiated and visible (the rows a user sees in the frame).
    int viewCount(const QString& gridPath) const;
    int visibleDelegates(const QString& gridPath) const;

private:
    ViewHarness(IHttpClient* http, IFileStore* files, const QString& base);
    QQuickItem* listFor(const QString& gridPath) const;
    std::unique_ptr<UiBridge> bridge_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

// A home list answer of `rows` tips (a third free, every fifth bought), as the server sends it.
std::string homeListAnswer(int rows);

// The process's resident memory.
double rssMiB();
// VmRSS or VmHWM (the peak) of this process in MiB, from /proc/self/status.
double statusMiB(const char* field);
// Gives freed memory back and restarts the peak (VmHWM) from the resident memory now.
void resetPeak();
double percentile(std::vector<double> v, double p);

// Figures a fresh process hands to the one that started it: a line "RESULT" and the numbers.
void printResult(const std::vector<double>& figures);
// The first `count` numbers of the RESULT line in a process's output; nothing when it has fewer.
std::optional<std::vector<double>> readResult(const QByteArray& output, size_t count);
// Runs `program` with `args` `processes` times, one after the other, each a fresh process, and
// reads the first `count` numbers of each one's RESULT line: columns[i][run] is figure i of a run.
// Nothing, with the reason and the output on standard error, when a run failed, ran for more than
// two minutes or printed fewer numbers.
std::optional<std::vector<std::vector<double>>> childResults(const QString& program, const QStringList& args, int processes,
                                                             size_t count);

}  // namespace md::bench
