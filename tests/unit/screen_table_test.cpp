// Every screen's and row's table bound as the app binds it: each entry's widget stands at its path
// with its kind and start, fills its field, runs its action and (on a screen) is an operation of the
// driver; and a table with a misspelt or doubled name refuses to bind.
#include "account/panel_about.h"
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_profile.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "account/privacy_policy.h"
#include "fakes/fake_platform.h"
#include "history/lich_su_items.h"
#include "history/panel_lich_su.h"
#include "realtime/chat_item.h"
#include "realtime/live_item.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "support/faq_item.h"
#include "support/panel_faq.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tip_rows.h"
#include "tips/bang_dau_item.h"
#include "tips/item_tip.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_tip.h"
#include "tips/panel_today.h"
#include "tips/super_tip.h"
#include "tips/today_tip_item.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

// Looks the screen up by its panel's name among the app's screens, then holds each table entry
// against the widget at "panel/path". The ASSERT lines leave only this function, so the calling
// test goes on to the next table. The name joins `checked` before any of them can fail, so one bad
// screen does not also upset the later comparison of the lists.
template <class S>
void expectBound(TestApp& t, const ScreenTable<S>& table, QStringList& checked) {
    const QString panel = QString::fromLatin1(table.panel);
    checked << panel;
    S* screen = nullptr;
    for (Screen* s : t.app().screens())
        if (s->panel()->name() == panel) screen = dynamic_cast<S*>(s);
    // The pointer stays null both when no screen has that panel name and when the one that has it
    // is of another type, so this one check covers both. It must stop here, as the next line reads
    // through the pointer.
    ASSERT_NE(screen, nullptr) << table.panel << " is a listed screen of its type";
    // The paths below start from the panel's name, so the name must lead to this very screen's
    // panel; otherwise the loop would check the widgets of another one.
    ASSERT_EQ(t.find(panel), screen->panel()) << table.panel;
    for (const auto& e : table.widgets) {
        const QString path = panel + QLatin1Char('/') + QLatin1String(e.path);
        Widget* w = t.find(path);
        ASSERT_NE(w, nullptr) << path.toStdString();
        EXPECT_EQ(w->kind(), e.kind) << path.toStdString();
        // The field is a pointer to member, read on the live screen. Entries without one only
        // place a widget and are checked for path and kind.
        if (e.field) EXPECT_EQ(screen->*e.field, w) << path.toStdString() << " fills its field";
        if (!e.action) continue;
        // Exactly one: an action bound twice would run twice on a single tap.
        EXPECT_EQ(w->actionCount(), 1) << path.toStdString();
        // An action marked `app` belongs to the app's controller rather than to this screen, so no
        // operation is looked up under the screen's name. The others are found as the panel's
        // name, a dot and the action's name, such as "PanelOption.CloseMenu".
        if (!e.action.app)
            EXPECT_TRUE(t.app().operations().has(panel + QLatin1Char('.') + QLatin1String(e.action.name))) << e.action.name;
    }
    // These operations are listed in the table apart from its widgets, so the loop above has not
    // met them.
    for (const auto& op : table.operations)
        EXPECT_TRUE(t.app().operations().has(panel + QLatin1Char('.') + QLatin1String(op.name))) << op.name;
}

// The calls stand in the order of the app's own list of screens, because the names they gather are
// compared with it as a sequence. A new screen needs its line here at the same place as in that
// list.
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
    expectBound(t, PanelAbout::table, checked);
    expectBound(t, PanelProfile::table, checked);
    expectBound(t, PanelLichSu::table, checked);
    expectBound(t, PanelFAQ::table, checked);
    expectBound(t, PanelFeedback::table, checked);
    expectBound(t, PanelHoTro::table, checked);
    expectBound(t, PanelTip::table, checked);
    expectBound(t, PanelQuaTang::table, checked);
    QStringList listed;
    for (Screen* s : t.app().screens()) listed << s->panel()->name();
    // Comparing two string lists checks length, content and order together, so a screen left out,
    // added or moved shows up as a difference.
    EXPECT_EQ(listed, checked) << "every listed screen is checked here, in the list's order";
    EXPECT_EQ(t.app().screens().front()->panel(), t.ui.root->childAt(0)) << "the list gives the tree its order";
}

TEST(ScreenTables, AnEntrysTapRunsItsActionAndTheOperationRunsTheSame) {
    TestApp t;
    t.app().PanelOption->Show();
    t.find("PanelOption/MaskObject")->tap();
    EXPECT_FALSE(t.app().PanelOption->shown()) << "the mask closes the menu";
    t.app().PanelOption->Show();
    // The menu was shown again just before, so finding it closed afterwards is the work of this
    // call and not left over from the tap. The empty array stands for no arguments.
    ASSERT_TRUE(t.app().operations().call(QStringLiteral("PanelOption.CloseMenu"), Json::array()));
    EXPECT_FALSE(t.app().PanelOption->shown());

    // An app controller action on a screen's widget.
    t.find("PanelOption/BtnLoginGuest")->tap();
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    // Arguments reach an operation that takes one.
    t.app().operations().call(QStringLiteral("PanelMain.ConfgBotom"), Json::array({3}));
    // The argument is 3, so Vang3 has to be the one on view. Vang0 is checked too, since showing
    // the right one without hiding another would otherwise pass.
    EXPECT_TRUE(t.find("PanelMain/Vang3")->visible());
    EXPECT_FALSE(t.find("PanelMain/Vang0")->visible());
}

// A screen of the test's own, bound to the tables below.
struct Probe : Screen {
    // Binding happens inside the constructor, so a refused table throws out of it and no Probe
    // comes into being. The tests of refused tables rely on that.
    Probe(PanelManager& app, Widget* panel, const ScreenTable<Probe>& table) : Screen(app, panel) { bind(table); }
    Widget* lblA = nullptr;
    int runs = 0;
    void Go() { ++runs; }
};

// The name becomes the last part of the test's name, where GoogleTest takes only letters, digits
// and underscores and wants each name once in the suite.
struct BadTable {
    const char* name;
    ScreenTable<Probe> table;
};

class RefusedTables : public ::testing::TestWithParam<BadTable> {};

// The panel is named after the table, so the throw cannot come from a mismatch between the two
// names. A fresh app for each case keeps the operations of one case from clashing with those of
// the next.
TEST_P(RefusedTables, FailToBind) {
    TestApp t;
    Widget panel(Widget::Kind::Panel, QString::fromLatin1(GetParam().table.panel));
    EXPECT_THROW(Probe(t.app(), &panel, GetParam().table), std::logic_error);
}

using K = Widget::Kind;
// The rules these tables break: a widget's last name may occur once in the whole table, so
// "Block/lblA" and "lblA" clash although their paths differ; a block must be listed, and before
// what stands in it; no step of a path may be empty, as "Block//lblA" gives "Block", "" and
// "lblA"; and an action already named by a widget may not be listed again among the operations.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTables,
    ::testing::Values(
        BadTable{"NameTwice", {"Probe", {{"lblA", K::Label, &Probe::lblA}, {"lblA", K::Label}}}},
        BadTable{"NameTwiceInBlocks", {"Probe", {{"Block", K::Panel}, {"Block/lblA", K::Label}, {"lblA", K::Label}}}},
        BadTable{"ParentMissing", {"Probe", {{"Blok/lblA", K::Label, &Probe::lblA}}}},
        BadTable{"ParentAfterChild", {"Probe", {{"Block/lblA", K::Label}, {"Block", K::Panel}}}},
        BadTable{"EmptyStep", {"Probe", {{"Block//lblA", K::Label}}}},
        BadTable{"OperationTwice", {"Probe", {{"BtnGo", K::Button, nullptr, MD_OP(Probe, Go)}}, {MD_OP(Probe, Go)}}},
        // The panel's name is taken by a screen of the app, so are its operations.
        BadTable{"ScreenTwice", {"PanelSetting", {}, {ScreenOp<Probe>("ClickBack", &Probe::Go)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of OperationTwice above: the same action on two widget entries is accepted and
// answers to one operation name, while repeating it in the separate list of operations is refused.
TEST(ScreenTables, TwoWidgetsMayRunOneAction) {
    TestApp t;
    Widget panel(Widget::Kind::Panel, QStringLiteral("Probe"));
    Probe probe(t.app(), &panel,
                {"Probe", {{"BtnGo", K::Button, nullptr, MD_OP(Probe, Go)}, {"BtnAgain", K::Button, nullptr, MD_OP(Probe, Go)}}});
    panel.find(QStringLiteral("BtnAgain"))->tap();
    t.app().operations().call(QStringLiteral("Probe.Go"), Json::array());
    // One run from the tap on the second button and one from the operation make 2. A tap that ran
    // the action for both buttons would give 3.
    EXPECT_EQ(probe.runs, 2);
}

// ---- Rows ---------------------------------------------------------------------------------

// A row built by its template (BuildRow) and bound by its controller (made by `make`) as its table
// says; the widget's own start (hidden, disabled, sprite, size) is the table's.
template <class R, class Make>
void expectRowBound(const ScreenTable<R>& table, Widget* (*buildRow)(Widget*), Make make, QStringList& checked) {
    checked << QString::fromLatin1(table.panel);
    // Declared before the controller, so it is destroyed after it: the controller never outlives
    // the widgets it points to.
    Widget list(Widget::Kind::Grid, QStringLiteral("List"));
    Widget* row = buildRow(&list);
    ASSERT_EQ(list.childCount(), 1) << table.panel << ": the template adds its row to the list";
    ASSERT_EQ(list.childAt(0), row);
    EXPECT_EQ(row->name(), QLatin1String(table.panel));
    EXPECT_EQ(row->kind(), table.kind) << table.panel;
    // Making the controller is what binds the row. It is kept to the end of the function because
    // the fields are read through it and the actions belong to it.
    std::unique_ptr<R> controller = make(row);
    for (const auto& e : table.widgets) {
        const std::string path = std::string(table.panel) + "/" + e.path;
        Widget* w = row;
        // Goes down one level for each step, looking at direct children only. For "Block/lblA" it
        // finds Block in the row, then lblA in Block; a search through the whole tree would also
        // accept a widget standing at the wrong depth.
        for (const QString& step : QString::fromLatin1(e.path).split(QLatin1Char('/'))) {
            Widget* next = nullptr;
            for (Widget* c : w->children())
                if (c->name() == step) next = c;
            ASSERT_NE(next, nullptr) << path;
            w = next;
        }
        EXPECT_EQ(w->kind(), e.kind) << path;
        if (e.field) EXPECT_EQ((*controller).*e.field, w) << path << " fills its field";
        if (e.action) EXPECT_EQ(w->actionCount(), 1) << path;
        // An empty sprite or an invalid size means that the table says nothing about it, so there
        // is nothing to compare.
        if (!e.start.sprite.isEmpty()) EXPECT_EQ(w->sprite(), e.start.sprite) << path;
        if (e.start.size.isValid()) EXPECT_EQ(w->size(), e.start.size) << path;
        // The controller may show or enable a widget as it starts; what the table hides, it does not.
        if (!e.start.shown) EXPECT_FALSE(w->visible()) << path;
        if (!e.start.enabled) EXPECT_FALSE(w->enabled()) << path;
    }
}

// A row of a list of records: brought into being as widgets, it holds every widget of its table as
// the table starts it, each widget showing what its role gives the view, and its list's roles are
// the table's, each once.
template <class R>
void expectRecordRow(std::unique_ptr<R> row, QStringList& checked) {
    const auto& table = R::table;
    checked << QString::fromLatin1(table.panel);
    RecordModel list;
    R::declareRoles(&list);
    // The plain pointer is taken before the move, which leaves `row` empty. It is used only while
    // `list`, which receives the row, is still in scope.
    R* r = row.get();
    list.append(std::move(row));
    const auto widgets = r->widgets();
    EXPECT_EQ(widgets->name(), QLatin1String(table.panel));
    EXPECT_EQ(widgets->kind(), table.kind) << table.panel;
    QSet<QByteArray> roles;
    for (const QByteArray& name : list.roleNames()) roles.insert(name);
    // The set keeps equal names once, so five roles with one name repeated give 4 against 5 and
    // fail.
    EXPECT_EQ(roles.size(), list.roleNames().size()) << table.panel << ": a role name twice";
    for (const auto& e : table.widgets) {
        const std::string path = std::string(table.panel) + "/" + e.path;
        Widget* w = widgets.get();
        for (const QString& step : QString::fromLatin1(e.path).split(QLatin1Char('/'))) {
            Widget* next = nullptr;
            for (Widget* c : w->children())
                if (c->name() == step) next = c;
            ASSERT_NE(next, nullptr) << path;
            w = next;
        }
        EXPECT_EQ(w->kind(), e.kind) << path;
        EXPECT_EQ(e.field, nullptr) << path << ": a record row fills no widget field";
        if (e.action) EXPECT_EQ(w->actionCount(), 1) << path;
        if (!e.start.sprite.isEmpty()) EXPECT_EQ(w->sprite(), e.start.sprite) << path;
        for (const auto& v : e.shows) {
            // Qt keeps the numbers below Qt::UserRole for its own roles, so a smaller number would
            // not be a role declared by the row.
            const int role = list.roleOf(v.role);
            ASSERT_GE(role, Qt::UserRole) << path << " " << v.role;
            // Index 0 is the one row appended above. The value is read through the model, as a
            // view reads it, and the widget must show the same; no fixed value is expected here.
            const QVariant value = list.data(list.index(0), role);
            switch (v.what) {
            case Shows::Text: EXPECT_EQ(w->text(), value.toString()) << path; break;
            case Shows::Visible: EXPECT_EQ(w->visible(), value.toBool()) << path; break;
            case Shows::Enabled: EXPECT_EQ(w->enabled(), value.toBool()) << path; break;
            case Shows::Color: EXPECT_EQ(w->color(), value.value<QColor>()) << path; break;
            case Shows::Sprite: EXPECT_EQ(w->sprite(), value.toString()) << path; break;
            case Shows::Size: EXPECT_EQ(w->size(), value.toSizeF()) << path; break;
            }
        }
    }
}

// Two kinds of row are checked. Record rows are given decoded data through Init before they are
// handed over, so that their roles have values to show; the others are built by their BuildRow and
// then bound by a controller made in the lambda.
TEST(RowTables, EveryRowIsBuiltAndBoundAsItsTableSays) {
    TestApp t;
    PanelManager& app = t.app();
    // One colour can serve for each colour argument, since the checks compare a widget with its
    // role and not with this constant.
    const QColor c(1, 2, 3, 255);
    Widget todayTable(Widget::Kind::Grid, QStringLiteral("tableToday"));
    QStringList checked;
    auto tip = std::make_unique<ItemTip>(app);
    tip->Init(decodeRecord<TipHome>(Json::parse(tipJson(1, 1, 15000))));
    expectRecordRow(std::move(tip), checked);
    auto today = std::make_unique<TodayTipItem>(app, c, c);
    today->Init(decodeRecord<TodayTip>(Json::parse(test::todayTipJson(2, "League"))), 1);
    expectRecordRow(std::move(today), checked);
    expectRowBound(
        BangDauItem::table, &BangDauItem::BuildRow,
        [&](Widget* r) { return std::make_unique<BangDauItem>(app, r, &todayTable, 0, c, c); }, checked);
    auto super = std::make_unique<SuperTip>(app);
    super->Init(decodeRecord<DataSuperTip>(Json::parse(test::superTipJson(3, 1, 100, "Pick", 1))));
    expectRecordRow(std::move(super), checked);
    expectRowBound(
        ChatItem::table, &ChatItem::BuildRow, [&](Widget* r) { return std::make_unique<ChatItem>(app, r); }, checked);
    expectRowBound(
        LiveItem::table, &LiveItem::BuildRow, [&](Widget* r) { return std::make_unique<LiveItem>(r, t.time); }, checked);
    expectRowBound(
        FAQItem::table, &FAQItem::BuildRow, [&](Widget* r) { return std::make_unique<FAQItem>(r); }, checked);
    expectRowBound(
        LichSuItemXu::table, &LichSuItemXu::BuildRow, [&](Widget* r) { return std::make_unique<LichSuItemXu>(app, r, c, c); },
        checked);
    expectRowBound(
        LichSuItemIAP::table, &LichSuItemIAP::BuildRow, [&](Widget* r) { return std::make_unique<LichSuItemIAP>(app, r); },
        checked);
    // Three record rows and six built ones. Each helper adds its name before it can fail, so the
    // number tells whether a call was left out; a new row type means a new call and a new number.
    EXPECT_EQ(checked.size(), 9);
}

// A row of the test's own, bound to the tables below.
struct ProbeRow {
    explicit ProbeRow(const ScreenTable<ProbeRow>& table, Widget* row) { bindRow(table, *this, row); }
    Widget* lblA = nullptr;
    Widget* lblB = nullptr;
    int runs = 0;
    void Go() { ++runs; }
};

struct BadRowTable {
    const char* name;
    ScreenTable<ProbeRow> table;
};

class RefusedRowTables : public ::testing::TestWithParam<BadRowTable> {};

// Here the template refuses the table by itself, before there is any controller, so these cases
// need neither an app nor a ProbeRow.
TEST_P(RefusedRowTables, FailToBuildARow) {
    Widget list(Widget::Kind::Grid, QStringLiteral("List"));
    EXPECT_THROW(buildRow(GetParam().table, &list), std::logic_error);
    // Every time: a table read once is not taken as good the second time.
    EXPECT_THROW(buildRow(GetParam().table, &list), std::logic_error);
    EXPECT_EQ(list.childCount(), 0) << "no half-built row joins the list";
}

// The same rules as for screens. Two blocks with a lblA each are refused as well, so a name must
// be unique across the row and not just within its block; "/lblA" has an empty first step.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedRowTables,
    ::testing::Values(
        BadRowTable{"NameTwice", {"ProbeRow", {{"lblA", K::Label, &ProbeRow::lblA}, {"lblA", K::Label, &ProbeRow::lblB}}}},
        BadRowTable{"NameTwiceInBlocks",
                    {"ProbeRow", {{"Block", K::Panel}, {"Block/lblA", K::Label}, {"Other", K::Panel}, {"Other/lblA", K::Label}}}},
        BadRowTable{"ParentMissing", {"ProbeRow", {{"Blok/lblA", K::Label, &ProbeRow::lblA}}}},
        BadRowTable{"ParentAfterChild", {"ProbeRow", {{"Block/lblA", K::Label}, {"Block", K::Panel}}}},
        BadRowTable{"EmptyStep", {"ProbeRow", {{"/lblA", K::Label}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A table that keeps the rules: Block comes before the label in it, and each last name occurs
// once. The tests below vary the widgets and leave the table alone.
const ScreenTable<ProbeRow> kProbeRow{"ProbeRow",
                                      {
                                          {"Block", K::Panel},
                                          {"Block/lblA", K::Label, &ProbeRow::lblA},
                                          {"lblB", K::Label, &ProbeRow::lblB},
                                          {"BtnGo", K::Button, nullptr, MD_OP(ProbeRow, Go)},
                                      }};

TEST(RowTables, ARowIsBoundByItsNamesWhereverItsWidgetsStand) {
    // Built by hand in another order, with a widget of its own in front.
    Widget row(K::Panel, QStringLiteral("ProbeRow"));
    // The row gets BtnGo, lblB, Block, while the table lists Block first and BtnGo last. Inside
    // Block, `extra` stands before lblA, so binding by position would fill the field with the
    // wrong label; a widget the table does not name is no reason to refuse.
    auto* go = new Widget(K::Button, QStringLiteral("BtnGo"), &row);
    auto* b = new Widget(K::Label, QStringLiteral("lblB"), &row);
    auto* block = new Widget(K::Panel, QStringLiteral("Block"), &row);
    new Widget(K::Label, QStringLiteral("extra"), block);
    auto* a = new Widget(K::Label, QStringLiteral("lblA"), block);
    ProbeRow probe(kProbeRow, &row);
    EXPECT_EQ(probe.lblA, a);
    EXPECT_EQ(probe.lblB, b);
    go->tap();
    EXPECT_EQ(probe.runs, 1);

    // Two rows of one table are two controllers: a tap runs its own row's.
    Widget list(K::Grid, QStringLiteral("List"));
    ProbeRow first(kProbeRow, buildRow(kProbeRow, &list));
    ProbeRow second(kProbeRow, buildRow(kProbeRow, &list));
    // Child 1 is the second row built, so only `second` may count this tap. An action tied to the
    // table instead of to the row's controller would show in `first`.
    list.childAt(1)->find(QStringLiteral("BtnGo"))->tap();
    EXPECT_EQ(first.runs, 0);
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(first.lblA, list.childAt(0)->find(QStringLiteral("lblA")));
}

TEST(RowTables, ARowLackingAWidgetOfItsTableFailsToBind) {
    Widget row(K::Panel, QStringLiteral("ProbeRow"));
    new Widget(K::Label, QStringLiteral("lblA"), new Widget(K::Panel, QStringLiteral("Block"), &row));
    // A longer name that merely begins with the right one does not count: lblB is still lacking,
    // so binding throws.
    new Widget(K::Label, QStringLiteral("lblBB"), &row);
    new Widget(K::Button, QStringLiteral("BtnGo"), &row);
    EXPECT_THROW(ProbeRow(kProbeRow, &row), std::logic_error);
    // The same widget one level too deep is not the table's either.
    Widget deep(K::Panel, QStringLiteral("ProbeRow"));
    // The order of widgets is free but their depth is not. The table has lblB directly in the row,
    // and here it stands in Block, where a search by name alone would still find it.
    auto* block = new Widget(K::Panel, QStringLiteral("Block"), &deep);
    new Widget(K::Label, QStringLiteral("lblA"), block);
    new Widget(K::Label, QStringLiteral("lblB"), block);
    new Widget(K::Button, QStringLiteral("BtnGo"), &deep);
    EXPECT_THROW(ProbeRow(kProbeRow, &deep), std::logic_error);
}

}  // namespace

// Every list a screen draws gives its view the roles of its row type, never a row's widget: the
// delegates declare each role they read (qmllint checks them) and look nothing up by name.
TEST(RowTables, EveryListsViewReadsRolesNotRowWidgets) {
    TestApp t;
    struct List {
        const char* path;
        QList<QByteArray> roles;
    };
    const List lists[] = {
        {"PanelChat/Table", ChatItem::table.rowRoles().names},
        {"PanelLive/Table", LiveItem::table.rowRoles().names},
        {"PanelFAQ/Table", FAQItem::table.rowRoles().names},
        {"PanelLichSu/GridXu", LichSuItemXu::table.rowRoles().names},
        {"PanelLichSu/GridIAP", LichSuItemIAP::table.rowRoles().names},
        {"PanelToday/tableToday", BangDauItem::table.rowRoles().names},
    };
    for (const List& l : lists) {
        const QHash<int, QByteArray> names = t.find(QString::fromLatin1(l.path))->rowModel()->roleNames();
        // Without this, a table with no roles and a model with none would agree on everything
        // below and pass.
        ASSERT_FALSE(l.roles.isEmpty()) << l.path;
        // The equal count together with the search for each name below means that the model offers
        // no role beyond the table's.
        EXPECT_EQ(names.size(), l.roles.size()) << l.path;
        for (const QByteArray& role : l.roles) EXPECT_TRUE(names.values().contains(role)) << l.path << " " << role.constData();
        EXPECT_FALSE(names.values().contains("row")) << l.path;
    }
    // These two grids hold records, so there is no row table to compare with at this point; the
    // role names of such rows are checked in expectRecordRow.
    for (const char* path : {"PanelHome/GridTip", "PanelSuperTip/GridTip"}) {
        Widget* grid = t.find(QString::fromLatin1(path));
        ASSERT_TRUE(grid->hasRecords()) << path;
        EXPECT_FALSE(grid->records()->roleNames().isEmpty()) << path;
    }
}
