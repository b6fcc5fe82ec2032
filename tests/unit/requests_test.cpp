// What is out: a newer request for a purpose supersedes the older, a bar-screen choice and a
// log-out abandon what was out for what was left, the overlay's Cancel drops what the user waits
// for, and the overlay follows the foreground entries. Answers come in every order.
#include "core/requests.h"
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace md {
namespace {

struct Step {
    enum Kind { Send, Answer, ChooseBarScreen, LogOut, Cancel, HideOwner };
    Kind kind;
    const char* name = "";
    Purpose purpose = Purpose::None;
    bool foreground = false;
    bool owned = false;  // filled a panel on view
};

Step send(const char* name, Purpose p, bool foreground = false, bool owned = false) {
    return {Step::Send, name, p, foreground, owned};
}
Step answer(const char* name) { return {Step::Answer, name}; }
const Step kChoose{Step::ChooseBarScreen};
const Step kLogOut{Step::LogOut};
const Step kCancel{Step::Cancel};
const Step kHideOwner{Step::HideOwner};

struct RegistryCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> handled;  // the answers handled, in order
    std::vector<std::string> dropped;  // the answers dropped with their log line
    bool overlayAfter = false;
};

struct Script {
    FakeLog log;
    Requests requests{log};
    Widget owner{Widget::Kind::Panel, QStringLiteral("Owner")};
    std::map<std::string, Request> out;
    std::vector<std::string> handled;
    std::vector<std::string> dropActions;

    void play(const Step& s) {
        switch (s.kind) {
        case Step::Send:
            out[s.name] = requests.begin(QStringLiteral("GET ") + QLatin1String(s.name),
                                         {s.purpose, s.foreground, s.owned ? &owner : nullptr,
                                          [this, name = std::string(s.name)](Drop) { dropActions.push_back(name); }});
            return;
        case Step::Answer: {
            Request& r = out.at(s.name);
            if (!requests.arrive(r)) return;
            handled.push_back(s.name);
            r.finish();
            return;
        }
        case Step::ChooseBarScreen: requests.abandonBarScreen(); return;
        case Step::LogOut: requests.abandonAll(); return;
        case Step::Cancel: requests.cancelForeground(); return;
        case Step::HideOwner: owner.hide(); return;
        }
    }
    std::vector<std::string> droppedLines() const {
        std::vector<std::string> names;
        for (const QString& l : log.debugLines)
            if (l.startsWith(QStringLiteral("Answer dropped")))
                names.push_back(l.section(QStringLiteral("GET "), 1).toStdString());
        return names;
    }
};

class RequestRegistry : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(RequestRegistry, HandlesOnlyWhatIsStillWanted) {
    const RegistryCase& c = GetParam();
    Script run;
    run.owner.show();
    for (const Step& s : c.steps) run.play(s);
    EXPECT_EQ(run.handled, c.handled);
    EXPECT_EQ(run.droppedLines(), c.dropped) << "one debug line per dropped answer";
    std::vector<std::string> acted = run.dropActions;
    std::vector<std::string> expected = c.dropped;
    std::sort(acted.begin(), acted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(acted, expected) << "each dropped entry's own action ran once";
    EXPECT_EQ(run.requests.anyForeground(), c.overlayAfter);
}

const auto B = Purpose::BarScreen;

INSTANTIATE_TEST_SUITE_P(
    Cases, RequestRegistry,
    ::testing::Values(
        RegistryCase{"newer_answers_first", {send("a", B, true), send("b", B, true), answer("b"), answer("a")}, {"b"}, {"a"}},
        RegistryCase{"older_answers_first", {send("a", B, true), send("b", B, true), answer("a"), answer("b")}, {"b"}, {"a"}},
        RegistryCase{"older_answers_before_the_newer_is_sent",
                     {send("a", B, true), answer("a"), send("b", B, true), answer("b")},
                     {"a", "b"},
                     {}},
        RegistryCase{"other_purposes_are_not_superseded",
                     {send("a", Purpose::TodayList), send("b", Purpose::Balance), answer("b"), answer("a")},
                     {"b", "a"},
                     {}},
        RegistryCase{"stand_alone_requests_never_supersede",
                     {send("a", Purpose::None), send("b", Purpose::None), answer("a"), answer("b")},
                     {"a", "b"},
                     {}},
        RegistryCase{"a_bar_choice_abandons_what_belongs_to_the_screen_left",
                     {send("list", B, true), send("panel", Purpose::Panel, true), send("detail", Purpose::TipDetail, true),
                      send("balance", Purpose::Balance), send("pay", Purpose::Payment, true), kChoose, answer("list"),
                      answer("panel"), answer("detail"), answer("balance"), answer("pay")},
                     {"balance", "pay"},
                     {"list", "panel", "detail"}},
        RegistryCase{"a_log_out_abandons_everything",
                     {send("pay", Purpose::Payment, true), send("balance", Purpose::Balance), send("version", Purpose::None),
                      kLogOut, answer("version"), answer("pay"), answer("balance")},
                     {},
                     {"version", "pay", "balance"}},
        RegistryCase{"cancel_drops_only_what_the_user_waits_for",
                     {send("list", B, true), send("balance", Purpose::Balance), kCancel, answer("balance"), answer("list")},
                     {"balance"},
                     {"list"}},
        RegistryCase{"hiding_the_panel_on_view_abandons_what_fills_it",
                     {send("page", Purpose::HistoryList, false, true), send("balance", Purpose::Balance), kHideOwner,
                      answer("page"), answer("balance")},
                     {"balance"},
                     {"page"}},
        RegistryCase{"the_overlay_stays_while_a_foreground_request_is_out",
                     {send("list", B, true), send("balance", Purpose::Balance), answer("balance")},
                     {"balance"},
                     {},
                     true},
        RegistryCase{"the_overlay_goes_with_the_last_foreground_answer",
                     {send("login", Purpose::Login, true), send("list", B, true), answer("list"), answer("login")},
                     {"list", "login"},
                     {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Three requests for the bar's screen, answered in each of the six orders: only the last one sent
// is handled, each of the two before is dropped with its line, and the overlay ends down.
TEST(RequestRegistry, OnlyTheLastOfThreeCountsInEveryOrderOfAnswers) {
    std::vector<std::string> order{"a", "b", "c"};
    do {
        Script run;
        for (const char* name : {"a", "b", "c"}) run.play(send(name, Purpose::BarScreen, true));
        for (const std::string& name : order) run.play(answer(name.c_str()));
        EXPECT_EQ(run.handled, std::vector<std::string>{"c"}) << order[0] << order[1] << order[2];
        EXPECT_EQ(run.droppedLines().size(), 2u);
        EXPECT_FALSE(run.requests.anyForeground());
    } while (std::next_permutation(order.begin(), order.end()));
}

// A handler that sends the next request (a log-in that asks for the home list) keeps the overlay up
// without a gap, and an entry being answered is no longer superseded or abandoned by what its handler
// does (a refused token logs out from inside the answer).
TEST(RequestRegistry, AnAnswerBeingHandledChainsWithoutAGapAndIsNotDroppedByItsHandler) {
    Script run;
    std::vector<bool> overlay;
    run.requests.onChanged([&] { overlay.push_back(run.requests.anyForeground()); });
    run.play(send("login", Purpose::Login, true));
    Request& login = run.out.at("login");
    ASSERT_TRUE(run.requests.arrive(login));
    run.play(send("home", Purpose::BarScreen, true));
    run.requests.abandonAll();  // drops the home list, not the answer being told
    run.play(send("next", Purpose::Login, true));
    EXPECT_FALSE(login.dropped());
    login.finish();
    EXPECT_TRUE(run.out.at("home").dropped());
    EXPECT_EQ(std::count(overlay.begin(), overlay.end(), false), 0) << "the overlay never went down on the way";
    EXPECT_TRUE(run.requests.anyForeground()) << "the next request is still out";
}

// The overlay of the real app follows the registry, and its Cancel comes after three seconds.
TEST(LoadingOverlay, FollowsWhatIsOutAndOffersCancelAfterThreeSeconds) {
    TestApp t;
    Widget* cancel = t.find(QStringLiteral("PanelLoading/BtnCancel"));
    t.http.immediate = false;
    t.app().PanelMain->OnTodayClick();
    EXPECT_TRUE(t.loading());
    t.time.advance(PanelManager::kCancelAfterMs - 1);
    EXPECT_FALSE(cancel->visible());
    t.time.advance(1);
    EXPECT_TRUE(cancel->visible());
    t.http.ok(QStringLiteral("api/match/gettiptoday"), "{}");
    t.http.flush();
    EXPECT_FALSE(t.loading());
    EXPECT_FALSE(cancel->visible()) << "the next wait starts without it";
    t.app().PanelMain->OnTodayClick();
    t.time.advance(PanelManager::kCancelAfterMs);
    cancel->tap();
    EXPECT_FALSE(t.loading());
    EXPECT_TRUE(t.find(QStringLiteral("PanelToday"))->visible()) << "the user stays where they were";
    t.http.flush();
    EXPECT_TRUE(t.log.anyContains(QStringLiteral("Answer dropped (cancelled, bar screen)")));
}

// At the start nothing is on view behind the overlay: Cancel leads to home with the bar and its way
// to try again (a proxy that answers only after its own time-out left a blank screen before).
TEST(LoadingOverlay, CancelAtTheStartLeadsToHomeWithTheBarAndTryAgain) {
    TestApp t;
    t.http.immediate = false;
    t.start();
    ASSERT_TRUE(t.loading());
    ASSERT_TRUE(t.app().DeadEnd());
    t.time.advance(PanelManager::kCancelAfterMs);
    t.find(QStringLiteral("PanelLoading/BtnCancel"))->tap();
    EXPECT_FALSE(t.loading());
    EXPECT_EQ(t.app().VisibleScreen(), QStringLiteral("PanelHome"));
    EXPECT_TRUE(t.find(QStringLiteral("PanelMain"))->visible());
    EXPECT_TRUE(t.find(QStringLiteral("PanelHome/RefreshFailed"))->visible());
    EXPECT_FALSE(t.app().DeadEnd());
}

}  // namespace
}  // namespace md
