// Every screen's table bound as the app binds it: each entry's widget stands at its path with its
// kind, fills its field, runs its action and is an operation of the driver; and a table with a
// misspelt or doubled name refuses to bind.
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "account/privacy_policy.h"
#include "fakes/fake_platform.h"
#include "history/panel_lich_su.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "support/panel_faq.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

template <class S>
void expectBound(TestApp& t, const ScreenTable<S>& table, QStringList& checked) {
    const QString panel = QString::fromLatin1(table.panel);
    checked << panel;
    S* screen = nullptr;
    for (Screen* s : t.app().screens())
        if (s->panel()->name() == panel) screen = dynamic_cast<S*>(s);
    ASSERT_NE(screen, nullptr) << table.panel << " is a listed screen of its type";
    ASSERT_EQ(t.find(panel), screen->panel()) << table.panel;
    for (const auto& e : table.widgets) {
        const QString path = panel + QLatin1Char('/') + QLatin1String(e.path);
        Widget* w = t.find(path);
        ASSERT_NE(w, nullptr) << path.toStdString();
        EXPECT_EQ(w->kind(), e.kind) << path.toStdString();
        if (e.field) EXPECT_EQ(screen->*e.field, w) << path.toStdString() << " fills its field";
        if (!e.action) continue;
        EXPECT_EQ(w->actionCount(), 1) << path.toStdString();
        if (!e.action.app)
            EXPECT_TRUE(t.app().operations().has(panel + QLatin1Char('.') + QLatin1String(e.action.name))) << e.action.name;
    }
    for (const auto& op : table.operations)
        EXPECT_TRUE(t.app().operations().has(panel + QLatin1Char('.') + QLatin1String(op.name))) << op.name;
}

TEST(ScreenTables, EveryScreenIsBoundAsItsTableSays) {
    TestApp t;
    QStringList checked;
    expectBound(t, PanelHome::table, checked);
    expectBound(t, PanelToday::table, checked);
    expectBound(t, PanelSuperTip::table, checked);
    expectBound(t, PanelChat::table, checked);
    expectBound(t, PanelLive::table, checked);
    expectBound(t, PrivacyPolicy::table, checked);
    expectBound(t, PanelLogin::table, checked);
    expectBound(t, PanelMain::table, checked);
    expectBound(t, PanelOption::table, checked);
    expectBound(t, PanelSetting::table, checked);
    expectBound(t, PanelProfile::table, checked);
    expectBound(t, PanelLichSu::table, checked);
    expectBound(t, PanelFAQ::table, checked);
    expectBound(t, PanelFeedback::table, checked);
    expectBound(t, PanelHoTro::table, checked);
    expectBound(t, PanelTip::table, checked);
    expectBound(t, PanelQuaTang::table, checked);
    QStringList listed;
    for (Screen* s : t.app().screens()) listed << s->panel()->name();
    EXPECT_EQ(listed, checked) << "every listed screen is checked here, in the list's order";
    EXPECT_EQ(t.app().screens().front()->panel(), t.ui.root->childAt(0)) << "the list gives the tree its order";
}

TEST(ScreenTables, AnEntrysTapRunsItsActionAndTheOperationRunsTheSame) {
    TestApp t;
    t.app().PanelOption->Show();
    t.find("PanelOption/MaskObject")->tap();
    EXPECT_FALSE(t.app().PanelOption->shown()) << "the mask closes the menu";
    t.app().PanelOption->Show();
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelOption.CloseMenu"), Json::array()));
    EXPECT_FALSE(t.app().PanelOption->shown());

    // An app controller action on a screen's widget.
    t.find("PanelOption/BtnLoginGuest")->tap();
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    // Arguments reach an operation that takes one.
    t.app().operations().call(QStringLiteral("PanelMain.ConfgBotom"), Json::array({3}));
    EXPECT_TRUE(t.find("PanelMain/Vang3")->visible());
    EXPECT_FALSE(t.find("PanelMain/Vang0")->visible());
}

// A screen of the test's own, bound to the tables below.
struct Probe : Screen {
    Probe(PanelManager& app, Widget* panel, const ScreenTable<Probe>& table) : Screen(app, panel) { bind(table); }
    Widget* lblA = nullptr;
    int runs = 0;
    void Go() { ++runs; }
};

struct BadTable {
    const char* name;
    ScreenTable<Probe> table;
};

class RefusedTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(RefusedTables, FailToBind) {
    TestApp t;
    Widget panel(Widget::Kind::Panel, QString::fromLatin1(GetParam().table.panel));
    EXPECT_THROW(Probe(t.app(), &panel, GetParam().table), std::logic_error);
}

using K = Widget::Kind;
INSTANTIATE_TEST_SUITE_P(Tables, RefusedTables, ::testing::Values(
    BadTable{"NameTwice", {"Probe", {{"lblA", K::Label, &Probe::lblA}, {"lblA", K::Label}}}},
    BadTable{"NameTwiceInBlocks", {"Probe", {{"Block", K::Panel}, {"Block/lblA", K::Label}, {"lblA", K::Label}}}},
    BadTable{"ParentMissing", {"Probe", {{"Blok/lblA", K::Label, &Probe::lblA}}}},
    BadTable{"ParentAfterChild", {"Probe", {{"Block/lblA", K::Label}, {"Block", K::Panel}}}},
    BadTable{"EmptyStep", {"Probe", {{"Block//lblA", K::Label}}}},
    BadTable{"OperationTwice", {"Probe", {{"BtnGo", K::Button, nullptr, MD_OP(Probe, Go)}}, {MD_OP(Probe, Go)}}},
    // The panel's name is taken by a screen of the app, so are its operations.
    BadTable{"ScreenTwice", {"PanelSetting", {}, {ScreenOp<Probe>("ClickBack", &Probe::Go)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenTables, TwoWidgetsMayRunOneAction) {
    TestApp t;
    Widget panel(Widget::Kind::Panel, QStringLiteral("Probe"));
    Probe probe(t.app(), &panel,
                {"Probe", {{"BtnGo", K::Button, nullptr, MD_OP(Probe, Go)}, {"BtnAgain", K::Button, nullptr, MD_OP(Probe, Go)}}});
    panel.find(QStringLiteral("BtnAgain"))->tap();
    t.app().operations().call(QStringLiteral("Probe.Go"), Json::array());
    EXPECT_EQ(probe.runs, 2);
}

}  // namespace
