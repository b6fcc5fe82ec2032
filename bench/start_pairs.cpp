// Starts two programs in turn, each spawned directly (no shell or timing wrapper around it), and
// reports each one's wall time (CLOCK_MONOTONIC around posix_spawn and wait4), CPU time and peak
// resident memory (wait4's rusage) pair by pair, with the medians and the ratios of the pairs.
//
//   start_pairs [options] -- APP ARG... --vs BASE ARG...
//
//   --label TEXT        the row's name in the printed line
//   --runs N            counted pairs (default 7)
//   --warmup N          pairs run first and not counted (default 1)
//   --fresh-home        a new empty HOME (and XDG config, data and cache folders) for every run of
//                       either program: the first start of a new user
//   --clear PATTERN     removes what the glob matches before every run of either program (a shader
//                       cache, say); may be given more than once
//   --header            prints the table's heading before the row
//
// The order alternates (app first, then the base first), so neither is always the one that pays for
// what the two share that is not yet in memory. Each run must end with status 0 within 60 s.
#include <fcntl.h>
#include <glob.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Figures {
    double wallMs = 0, cpuMs = 0, peakKiB = 0;
};

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void clear(const std::vector<std::string>& patterns) {
    for (const std::string& p : patterns) {
        glob_t g{};
        if (glob(p.c_str(), GLOB_NOSORT, nullptr, &g) == 0) {
            for (size_t i = 0; i < g.gl_pathc; ++i) {
                std::error_code ec;
                std::filesystem::remove_all(g.gl_pathv[i], ec);
            }
        }
        globfree(&g);
    }
}

// A fresh home for one run: the environment with HOME and the XDG folders pointing into it.
std::vector<std::string> freshHomeEnv(std::string& dir) {
    char tmpl[] = "/tmp/start-pairs-home-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("start_pairs: mkdtemp");
        std::exit(1);
    }
    dir = tmpl;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        for (const char* k : {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME="})
            if (v.rfind(k, 0) == 0) goto skip;
        env.push_back(v);
    skip:;
    }
    env.push_back("HOME=" + dir);
    env.push_back("XDG_CONFIG_HOME=" + dir + "/.config");
    env.push_back("XDG_DATA_HOME=" + dir + "/.local/share");
    env.push_back("XDG_CACHE_HOME=" + dir + "/.cache");
    return env;
}

Figures run(const std::vector<std::string>& argv, bool freshHome, const std::vector<std::string>& clearing) {
    clear(clearing);
    std::string home;
    std::vector<std::string> envStrings;
    if (freshHome) envStrings = freshHomeEnv(home);
    std::vector<char*> args, env;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const double start = nowMs();
    const int err = posix_spawn(&pid, args[0], &files, nullptr, args.data(), freshHome ? env.data() : environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
        std::fprintf(stderr, "start_pairs: cannot start %s: %s\n", args[0], std::strerror(err));
        std::exit(1);
    }
    // The child is waited for plainly (wait4 blocks); the 60 s bound is an alarm that interrupts it.
    int status = 0;
    rusage use{};
    alarm(60);
    pid_t got = wait4(pid, &status, 0, &use);
    if (got < 0 && errno == EINTR) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &use);
        std::fprintf(stderr, "start_pairs: %s ran for over 60 s\n", args[0]);
        std::exit(1);
    }
    alarm(0);
    const double end = nowMs();
    if (!home.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    if (got != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "start_pairs: %s ended with %s %d\n", args[0], WIFSIGNALED(status) ? "signal" : "status",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        std::exit(1);
    }
    Figures f;
    f.wallMs = end - start;
    f.cpuMs = (seconds(use.ru_utime) + seconds(use.ru_stime)) * 1e3;
    f.peakKiB = double(use.ru_maxrss);
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Column {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double med() const { return median(values); }
    double lo() const { return *std::min_element(values.begin(), values.end()); }
    double hi() const { return *std::max_element(values.begin(), values.end()); }
};

int usage() {
    std::fprintf(stderr,
                 "usage: start_pairs [--label TEXT] [--runs N] [--warmup N] [--fresh-home] [--clear PATTERN]... "
                 "[--header] -- APP ARG... --vs BASE ARG...\n");
    return 2;
}

void onAlarm(int) {}

}  // namespace

int main(int argc, char** argv) {
    // Without SA_RESTART, so that the alarm ends a wait4 in progress.
    struct sigaction alarmAction {};
    alarmAction.sa_handler = onAlarm;
    sigaction(SIGALRM, &alarmAction, nullptr);
    std::string label = "start";
    int runs = 7, warmup = 1;
    bool freshHome = false, header = false;
    std::vector<std::string> clearing, app, base;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) std::exit(usage());
            return argv[++i];
        };
        if (a == "--") break;
        if (a == "--label") label = value();
        else if (a == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--warmup") warmup = std::max(0, std::atoi(value().c_str()));
        else if (a == "--fresh-home") freshHome = true;
        else if (a == "--clear") clearing.push_back(value());
        else if (a == "--header") header = true;
        else return usage();
    }
    bool second = false;
    for (++i; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--vs" && !second) second = true;
        else (second ? base : app).push_back(a);
    }
    if (app.empty() || base.empty()) return usage();

    for (int w = 0; w < warmup; ++w) {
        run(app, freshHome, clearing);
        run(base, freshHome, clearing);
    }
    Column aWall, bWall, aPeak, bPeak, aCpu, bCpu, wallRatio, peakRatio, cpuRatio;
    for (int r = 0; r < runs; ++r) {
        Figures a, b;
        if (r % 2 == 0) {
            a = run(app, freshHome, clearing);
            b = run(base, freshHome, clearing);
        } else {
            b = run(base, freshHome, clearing);
            a = run(app, freshHome, clearing);
        }
        aWall.add(a.wallMs), bWall.add(b.wallMs), aPeak.add(a.peakKiB), bPeak.add(b.peakKiB), aCpu.add(a.cpuMs),
            bCpu.add(b.cpuMs);
        wallRatio.add(a.wallMs / b.wallMs), peakRatio.add(a.peakKiB / b.peakKiB), cpuRatio.add(a.cpuMs / b.cpuMs);
    }
    if (header) {
        std::printf("%-36s %22s %20s %18s %20s %9s\n", "start (medians of pairs)", "wall app / window ms", "time ratio (min-max)",
                    "peak app / win", "memory ratio", "CPU ratio");
    }
    char wall[64], ratio[64], peak[64], mem[64], cpu[64];
    std::snprintf(wall, sizeof wall, "%.1f / %.1f", aWall.med(), bWall.med());
    std::snprintf(ratio, sizeof ratio, "%.2f (%.2f-%.2f)", wallRatio.med(), wallRatio.lo(), wallRatio.hi());
    std::snprintf(peak, sizeof peak, "%.1f / %.1f MiB", aPeak.med() / 1024, bPeak.med() / 1024);
    std::snprintf(mem, sizeof mem, "%.3f (%.3f-%.3f)", peakRatio.med(), peakRatio.lo(), peakRatio.hi());
    std::snprintf(cpu, sizeof cpu, "%.2f", cpuRatio.med());
    std::printf("%-36s %22s %20s %18s %20s %9s\n", label.c_str(), wall, ratio, peak, mem, cpu);
    std::fflush(stdout);
    return 0;
}
