// Main-thread cost of the live feed: a list event of 1,000 entries (text read, decoded and every
// row built and coloured), and bursts of 1,000 pushed events arriving within one frame: updates that
// keep their rows shown (the usual case: score, texts), updates that hide or show their row (every
// colour before it moves), inserts and deletions. The table has a row model attached, as the QML
// list would. Prints the median of several runs against the 16 ms frame.
#include "fakes/fake_platform.h"
#include "realtime/live_item.h"
#include "realtime/panel_live.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace md;

namespace {

constexpr int kRuns = 9;
constexpr int kEntries = 1000;
constexpr int kBurst = 1000;
constexpr double kTargetMs = 16.0;

Json entry(int id, int status, int score, const char* at) {
    return Json{{"id", id},
                {"home_team", "Home side " + std::to_string(id)},
                {"guest_team", "Away side " + std::to_string(id)},
                {"start_time", "2024-03-01 09:30:00"},
                {"action_time", at},
                {"end_time", "2024-03-01 11:45:00"},
                {"score", score},
                {"status", status},
                {"content", "Home -0.5 @0.95\r\nOver 2.5 @0.90"},
                {"team_prediction", "Home -0.5"},
                {"name", "League " + std::to_string(id % 20)}};
}

std::string listText() {
    Json list = Json::array();
    for (int id = 1; id <= kEntries; ++id)
        list.push_back(entry(id, id % 10 == 0 ? 0 : 1, id % 4, id % 2 ? "2024-03-01 10:00:00" : "2024-03-01 20:00:00"));
    return list.dump();
}

struct Result {
    double median;
    double worst;
};

// `prepare` runs outside the measured time before every run.
Result measure(const std::function<void()>& prepare, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void print(const char* what, Result r, bool perFrame = true) {
    std::printf("%-58s median %8.2f ms  worst %8.2f ms  (target %.0f ms%s) %s\n", what, r.median, r.worst, kTargetMs,
                perFrame ? "" : ", not per frame", perFrame ? (r.median < kTargetMs ? "ok" : "OVER") : "");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);

    TestApp t;
    t.logIn();
    PanelLive& live = *t.app().PanelLive;
    live.Table->rowModel();  // announced to a view, as on the device
    live.ClickLive();
    FakeSocketClient* socket = t.sockets.last();
    socket->serverSends("server-sent-livescore-permission", Json::array({true}));

    const Json list = Json::array({listText()});
    const auto freshList = [&] {
        socket->serverSends("server-sent-livescore-list", list);
        t.time.advance(live.DelayMs);
    };

    // The list event as it arrives.
    print("list event, 1,000 entries (read, decode, build, colour)",
          measure([] {}, [&] { socket->serverSends("server-sent-livescore-list", list); }));
    t.time.advance(live.DelayMs);

    // Bursts: the texts are made beforehand, as they would sit in the socket client's queue.
    std::vector<Json> keepShown, toggle, inserts, deletes;
    for (int i = 0; i < kBurst; ++i) {
        const int id = 1 + (i * 7) % kEntries;
        keepShown.push_back(Json::array({entry(id, id % 10 == 0 ? 0 : 1, (i + 1) % 4, "2024-03-01 10:00:00").dump()}));
        toggle.push_back(Json::array({entry(id, id % 10 == 0 ? 1 : 0, 0, "2024-03-01 10:00:00").dump()}));
        inserts.push_back(Json::array({entry(kEntries + 1 + i, 1, 0, "2024-03-01 20:00:00").dump()}));
        deletes.push_back(Json::array({1 + (i * 13) % kEntries}));
    }
    // The rest of the event loop's turn (the marking the events asked for) counts too.
    const auto burst = [&](const char* event, const std::vector<Json>& events) {
        return [&, event] {
            for (const Json& e : events) socket->serverSends(event, e);
            t.time.advance(0);
        };
    };
    const auto single = [&](const char* event, const Json& e) {
        return [&, event] {
            socket->serverSends(event, e);
            t.time.advance(0);
        };
    };

    print("1,000 updates, rows stay shown, one frame", measure(freshList, burst("server-sent-update-livescore", keepShown)));
    print("1,000 updates that hide or show their row, one frame",
          measure(freshList, burst("server-sent-update-livescore", toggle)));
    print("1,000 inserts onto 1,000 rows, one frame", measure(freshList, burst("server-sent-insert-livescore", inserts)));
    print("1,000 deletions of 1,000 rows, one frame", measure(freshList, burst("server-sent-delete-livescore", deletes)));

    // One event at a time, the way they usually arrive (a frame or more apart).
    const Json one = keepShown.front();
    const Json oneToggle = toggle.front();
    freshList();
    print("one update on 1,000 rows", measure([] {}, single("server-sent-update-livescore", one)));
    print("one update hiding or showing a row of 1,000",
          measure(single("server-sent-update-livescore", one), single("server-sent-update-livescore", oneToggle)));
    std::printf("rows %d, shown %d\n", live.rowCount(), live.shownCount());
    return 0;
}
