// How long the two biggest tip lists take to build: today's tips (answer parsed, decoded and every
// group built) and the home list (rows built and laid out). Prints the median of several runs.
#include "fakes/fake_platform.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_today.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace md;

namespace {

constexpr int kRuns = 15;
constexpr double kTargetMs = 16.0;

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

template <class F>
double medianMs(F&& run) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);

    TestApp t;
    t.logIn();
    // The answer as it arrives: parsed, classified, decoded into groups and shown.
    t.http.answer(QStringLiteral("api/match/gettiptoday?ordering=1"), 200, todayAnswer(50, 20));
    const double today = medianMs([&] {
        t.app().PanelMain->OnTodayClick();
        t.time.advance(0);  // the table's layout on the next turn
    });
    const int groups = t.app().PanelToday->tableToday->childCount();
    // The same work in its two halves: reading the body, and building the screen from the groups.
    const std::string body = todayAnswer(50, 20);
    TodayGroups decoded;
    const double todayDecode = medianMs([&] { decoded = decodeTodayGroups(parseObject(body).at("data")); });
    const double todayBuild = medianMs([&] {
        t.app().PanelToday->Init(decoded);
        t.time.advance(0);
    });

    std::vector<TipHome> home(1000);
    for (size_t i = 0; i < home.size(); ++i) {
        TipHome& tip = home[i];
        tip.Id = int64_t(i + 1);
        tip.HomeTeam = "Home side " + std::to_string(i);
        tip.GuestTeam = "Away side " + std::to_string(i);
        tip.Price = 15000;
        tip.EndTime = "2025-03-01 19:45:00";
        tip.Name = "League " + std::to_string(i % 40);
        tip.IsFee = i % 3 ? 1 : 0;
        if (i % 5 == 0) tip.CustomerMatcheId = 7;
    }
    const double homeMs = medianMs([&] { t.app().PanelHome->Init(home); });
    const int rows = t.app().PanelHome->GridTip->childCount();

    std::printf("today_50x20_ms=%.2f (groups=%d, target %.0f ms)\n", today, groups, kTargetMs);
    std::printf("  today_decode_ms=%.2f today_build_ms=%.2f (body %zu bytes)\n", todayDecode, todayBuild, body.size());
    std::printf("home_1000_ms=%.2f (rows=%d, target %.0f ms)\n", homeMs, rows, kTargetMs);
    std::printf("runs=%d (median)\n", kRuns);
    return groups == 50 && rows == 1000 ? 0 : 1;
}
