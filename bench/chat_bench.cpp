// The chat room's main-thread work: a list of 30 and of 1,000 messages taken in (text read, decoded,
// rows drawn from the pool or the template, the delayed step), and a burst of 200 new messages a
// second for 10 seconds of simulated time, frame by frame (60 frames a second), with the rows the
// pool handed back and the process's resident memory before and after. The view (QML) is not part
// of these figures: they are what the controllers cost the main thread.
#include "fakes/fake_platform.h"
#include "realtime/panel_chat.h"
#include "realtime/pool_manager.h"
#include "tips/panel_main.h"
#include "unit/chat_rows.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <numeric>
#include <unistd.h>
#include <vector>

using namespace md;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// A room opened, permitted and ready for its list.
struct Room {
    TestApp t;
    Room() {
        t.http.ok(QStringLiteral("api/app/gettextwarning"), R"("Please keep the chat friendly.")");
        t.logIn(42);
        t.app().PanelChat->Table->rowModel();  // a view's model exists, as in the app
        open();
    }
    PanelChat& chat() { return *t.app().PanelChat; }
    void open() {
        chat().ClickChattIO();
        t.sockets.last()->serverSends("server-sent-authenticate", Json::array({true}));
    }
    void list(const std::string& text) {
        t.sockets.last()->serverSends("server-sent-chat-list", Json::array({text}));
        t.time.advance(PanelChat::kWaitMs);
    }
};

// Median and worst of `runs` list events of `n` messages, reopening the room in between so that
// each run starts from rows in the pool, as a user coming back does.
void benchList(int n, int runs) {
    Room room;
    const std::string text = chatListText(1, n);
    std::vector<double> ms;
    double first = 0;
    for (int i = 0; i < runs; ++i) {
        if (i) room.open();
        const int pooled = room.chat().pool().size();
        const auto start = Clock::now();
        room.list(text);
        const double took = msSince(start);
        if (i == 0) first = took;
        else ms.push_back(took);
        if (i == 1)
            std::printf("  list of %5d: %3d rows taken from the pool, %4d made from the template\n", n,
                        std::min(pooled, n), std::max(0, n - pooled));
    }
    std::printf("  list of %5d: first %.2f ms (every row new), then median %.2f ms, worst %.2f ms over %d runs\n", n, first,
                percentile(ms, 0.5), percentile(ms, 1.0), runs - 1);
}

void benchBurst() {
    Room room;
    room.list(chatListText(1, 50));
    room.open();  // the 50 rows go to the pool; the burst takes them first
    room.list("[]");
    PanelChat& chat = room.chat();
    const double rssBefore = rssMiB();
    const int pooledBefore = chat.pool().size();

    constexpr int kPerSecond = 200, kSeconds = 10, kFrameUs = 16667;
    constexpr int kMessages = kPerSecond * kSeconds;
    constexpr int kGapUs = 1'000'000 / kPerSecond;
    std::vector<std::string> texts;
    texts.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        Json extra = {{"content", "Burst message " + std::to_string(i) + " — tỉ số 2-1, kèo Arsenal -0.5"},
                      {"like_count", i % 7}, {"customer_id", i % 5 == 0 ? 42 : 47}};
        if (i % 50 == 0) extra.update(Json{{"user_id", 1}, {"name", "Admin Matchday"}});
        texts.push_back(chatMessage(1000 + i, extra).dump());
    }
    std::vector<double> frames;
    int sent = 0;
    int64_t nowUs = 0;
    while (sent < kMessages) {
        const int64_t frameEnd = nowUs + kFrameUs;
        const auto start = Clock::now();
        while (sent < kMessages && int64_t(sent) * kGapUs < frameEnd) {
            room.t.sockets.last()->serverSends("server-sent-chat", Json::array({texts[size_t(sent)]}));
            ++sent;
        }
        frames.push_back(msSince(start));
        room.t.time.advance((frameEnd / 1000) - (nowUs / 1000));
        nowUs = frameEnd;
    }
    const int reused = pooledBefore - chat.pool().size();
    const double rssBurst = rssMiB();
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::printf("  burst: %d messages in %zu frames of 16.7 ms (%d a second for %d s of simulated time)\n", kMessages,
                frames.size(), kPerSecond, kSeconds);
    std::printf("  burst: main-thread work per frame: mean %.3f ms, median %.3f ms, p99 %.3f ms, worst %.3f ms\n",
                total / double(frames.size()), percentile(frames, 0.5), percentile(frames, 0.99), percentile(frames, 1.0));
    std::printf("  burst: %d rows reused from the pool, %d made from the template, %d rows in the list\n", reused,
                kMessages - reused, chat.rowCount());

    // Leaving and coming back: rows return to the pool (100 kept), the rest are destroyed. Three
    // more rounds of the same burst show whether memory stays where it was.
    std::printf("  memory: resident %.1f MiB before the burst, %.1f MiB at its end\n", rssBefore, rssBurst);
    for (int round = 1; round <= 3; ++round) {
        room.t.app().HomePanelClick();
        room.open();
        room.list(chatListText(1, 50));
        const double afterLeave = rssMiB();
        for (int i = 0; i < kMessages; ++i)
            room.t.sockets.last()->serverSends("server-sent-chat", Json::array({texts[size_t(i)]}));
        room.t.time.advance(kSeconds * 1000);
        std::printf("  memory: round %d: %.1f MiB after leaving and reopening, %.1f MiB after another burst; pool holds %d\n",
                    round, afterLeave, rssMiB(), chat.pool().size());
    }
    room.t.app().HomePanelClick();
    std::printf("  memory: %.1f MiB with the room left (%d rows pooled, %lld discarded over the run)\n", rssMiB(),
                chat.pool().size(), chat.pool().discarded());
    malloc_trim(0);
    std::printf("  memory: %.1f MiB once the allocator hands freed pages back (malloc_trim)\n", rssMiB());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    std::printf("chat room, main-thread work (controllers, no view)\n");
    benchList(30, 21);
    benchList(1000, 11);
    benchBurst();
    return 0;
}
