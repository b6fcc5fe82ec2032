#include "platform/widgets.h"

#include <gtest/gtest.h>
#include <QJSEngine>
#include <QPointer>

using namespace md;

TEST(Widgets, ClickActionsAreAListThatCanBeReplaced) {
    Widget b(Widget::Kind::Button, "b");
    int first = 0, second = 0;
    b.addAction([&] { ++first; });
    b.addAction([&] { ++first; });
    b.click();
    EXPECT_EQ(first, 2);
    b.clearActions();
    b.addAction([&] { ++second; });
    b.click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    b.setEnabled(false);
    b.click();
    EXPECT_EQ(second, 1) << "a disabled button does nothing";
}

// The action being run sits in the very list it replaces, so click must survive the list changing
// under it. The replacement waits for the next click: runs goes to 1, then to 11; running it
// within the first click would give 11 at once.
TEST(Widgets, AnActionMayReplaceTheListItRunsFrom) {
    Widget b(Widget::Kind::Button, "b");
    int runs = 0;
    b.setAction([&] {
        ++runs;
        b.setAction([&] { runs += 10; });
    });
    b.click();
    EXPECT_EQ(runs, 1);
    b.click();
    EXPECT_EQ(runs, 11);
}

TEST(Widgets, ToggleGroupsKeepOneOnAndNotifyListeners) {
    Widget root(Widget::Kind::Panel, "root");
    ToggleGroup group;
    // The parent owns its children, so these heap widgets need no delete of their own.
    auto* a = new Widget(Widget::Kind::Toggle, "a", &root);
    auto* b = new Widget(Widget::Kind::Toggle, "b", &root);
    a->setGroup(&group);
    b->setGroup(&group);
    QStringList seen;
    a->onToggle([&](bool on) { seen << QStringLiteral("a%1").arg(on); });
    b->onToggle([&](bool on) { seen << QStringLiteral("b%1").arg(on); });
    a->setOn(true);
    b->tap();
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // The order matters too: tapping b first turns a off, giving "a0", and only then reports "b1",
    // so no listener hears of two toggles on at once.
    EXPECT_EQ(seen, (QStringList{"a1", "a0", "b1"}));
    b->setOn(true);
    EXPECT_EQ(seen.size(), 3) << "no change, no notification";
    b->tap();
    EXPECT_TRUE(b->isOn()) << "a grouped toggle stays on when tapped again";
}

TEST(Widgets, VisibilityInHierarchyAndOrderedChildren) {
    Widget root(Widget::Kind::Panel, "root");
    auto* panel = new Widget(Widget::Kind::Panel, "panel", &root);
    auto* grid = new Widget(Widget::Kind::Grid, "grid", panel);
    for (int i = 0; i < 3; ++i) new Widget(Widget::Kind::Panel, QString::number(i), grid);
    EXPECT_TRUE(grid->activeInHierarchy());
    panel->hide();
    EXPECT_FALSE(grid->activeInHierarchy());
    // visible is the widget's own flag, while activeInHierarchy also depends on its ancestors;
    // hiding the panel changes only the latter for the grid.
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(grid->childAt(1)->name(), QStringLiteral("1"));
    EXPECT_EQ(grid->rowModel()->rowCount(), 3);
    // Detaching hands the row to the caller, who must delete it. The rest move up, so the row
    // named "1" is now at index 0.
    delete grid->detachFirst();
    EXPECT_EQ(grid->childAt(0)->name(), QStringLiteral("1"));
    EXPECT_EQ(grid->rowModel()->rowCount(), 2);
    grid->destroyChildren();
    EXPECT_EQ(grid->rowModel()->rowCount(), 0);
}

// A view bound to a row may look the row up again while the row's children are destroyed (a
// binding woken by a child's destruction); the dying row then has no children to hand out.
TEST(Widgets, ADyingWidgetShowsNoChildrenWhileTheyAreDestroyed) {
    auto* row = new Widget(Widget::Kind::Panel, "row");
    auto* first = new Widget(Widget::Kind::Panel, "obSuperTip", row);
    new Widget(Widget::Kind::Label, "lblPin", row);
    int lookups = 0;
    QObject::connect(first, &QObject::destroyed, [&] {
        ++lookups;
        EXPECT_EQ(row->childCount(), 0);
        EXPECT_EQ(row->w("lblPin"), nullptr);
        EXPECT_EQ(row->w("obSuperTip"), nullptr);
    });
    delete row;
    // Proves that the handler ran; without this, the expectations inside it could be skipped
    // unnoticed.
    EXPECT_EQ(lookups, 1);
}

// Alpha comes last, whereas QColor's own HexArgb names put it first. In the second case 122, 3, 3,
// 128 become 7A, 03, 03, 80.
TEST(Widgets, ColoursAreWrittenRedGreenBlueAlpha) {
    EXPECT_EQ(colorToRgba(QColor(0, 115, 175, 255)), QStringLiteral("#0073AFFF"));
    EXPECT_EQ(colorToRgba(QColor(122, 3, 3, 128)), QStringLiteral("#7A030380"));
}

// A view of a list, as QML's is: what it was told, checked against the model at each notification.
struct ListSpy {
    explicit ListSpy(Widget& grid) : model(grid.rowModel()) {
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, [this](const QModelIndex&, int first, int last) {
            inserts.push_back({first, last});
            countBefore.push_back(model->rowCount());
        });
        QObject::connect(model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int, int) { countAfter.push_back(model->rowCount()); });
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, [this](const QModelIndex&, int first, int) {
            removedAt.push_back(first);
            countBefore.push_back(model->rowCount());
        });
    }
    RowModel* model;
    std::vector<std::pair<int, int>> inserts;
    std::vector<int> removedAt, countBefore, countAfter;
};

TEST(Widgets, AppendsInABatchReachAViewAsOneInsertion) {
    Widget grid(Widget::Kind::Grid, "grid");
    new Widget(Widget::Kind::Panel, "old", &grid);
    ListSpy view(grid);
    int countSignals = 0;
    QObject::connect(&grid, &Widget::childrenChanged, [&] { ++countSignals; });
    {
        const AppendBatch outer(&grid);
        for (int i = 0; i < 3; ++i) new Widget(Widget::Kind::Panel, QString::number(i), &grid);
        {
            // Batches nest: the end of the inner one announces nothing, and its row joins the
            // outer batch's single insertion.
            const AppendBatch inner(&grid);
            new Widget(Widget::Kind::Panel, "3", &grid);
        }
        // The tree has its rows at once; the view sees none of them until the batch ends.
        EXPECT_EQ(grid.childCount(), 5);
        EXPECT_EQ(view.model->rowCount(), 1);
        EXPECT_FALSE(view.model->data(view.model->index(4), Qt::UserRole).isValid());
        EXPECT_EQ(view.model->at(4), nullptr);
        EXPECT_TRUE(view.inserts.empty());
        EXPECT_EQ(countSignals, 0);
    }
    ASSERT_EQ(view.inserts.size(), 1u);
    // "old" holds row 0, so the four appended rows are 1 to 4, both ends included, and the count
    // goes from 1 to 5.
    EXPECT_EQ(view.inserts[0], std::make_pair(1, 4));
    EXPECT_EQ(view.countBefore, std::vector<int>{1});
    EXPECT_EQ(view.countAfter, std::vector<int>{5});
    EXPECT_EQ(countSignals, 1);
    EXPECT_EQ(view.model->at(4)->name(), QStringLiteral("3"));
}

TEST(Widgets, AnyOtherChangeInABatchAnnouncesTheWaitingAppendsFirst) {
    Widget grid(Widget::Kind::Grid, "grid");
    ListSpy view(grid);
    // Declared after the grid and the spy, so the batch ends before either is destroyed.
    const AppendBatch batch(&grid);
    auto* a = new Widget(Widget::Kind::Panel, "a", &grid);
    new Widget(Widget::Kind::Panel, "b", &grid);
    delete grid.detach(a);  // the view must know of a before it can hear that a left
    ASSERT_EQ(view.inserts.size(), 1u);
    EXPECT_EQ(view.inserts[0], std::make_pair(0, 1));
    EXPECT_EQ(view.removedAt, std::vector<int>{0});
    // 0 rows before the insertion of a and b, then 2 before the removal of a.
    EXPECT_EQ(view.countBefore, (std::vector<int>{0, 2}));
    EXPECT_EQ(view.model->rowCount(), 1);
    new Widget(Widget::Kind::Panel, "c", &grid);
    // The batch is still open after the early announcement, so c waits in its turn: the model
    // counts only b.
    EXPECT_EQ(view.model->rowCount(), 1);
    grid.destroyChildren();
    // Clearing the grid also announces c first, which makes the second insertion, before the rows
    // go.
    EXPECT_EQ(view.inserts.size(), 2u);
    EXPECT_EQ(view.model->rowCount(), 0);
}

// What an engine does with a widget it is handed: one not marked as the tree's becomes its own to collect.
QJSEngine::ObjectOwnership ownershipOnceHandedOver(QObject* w) {
    QJSEngine engine;
    engine.newQObject(w);
    // Read while the engine still lives, since its end may collect an object it owns.
    return QJSEngine::objectOwnership(w);
}

TEST(Widgets, WidgetsHandedToQmlStayTheTrees) {
    Widget root(Widget::Kind::Panel, "root");
    auto* grid = new Widget(Widget::Kind::Grid, "grid", &root);
    auto* row = new Widget(Widget::Kind::Panel, "row", grid);
    auto* label = new Widget(Widget::Kind::Label, "label", row);
    auto* second = new Widget(Widget::Kind::Panel, "second", grid);
    // What the marks prevent: a widget of no tree that the engine takes (and may delete as it goes).
    QPointer<Widget> untouched = new Widget(Widget::Kind::Panel, "untouched");
    EXPECT_EQ(ownershipOnceHandedOver(untouched), QJSEngine::JavaScriptOwnership);
    // The QPointer turns null if the engine has already deleted the widget, and deleting null does
    // nothing.
    delete untouched.data();

    // Each object below is first fetched through a call that can hand it out (w, rowModel, data or
    // at) and only then given to an engine, so each of those routes is shown to yield an object
    // that stays with C++.
    EXPECT_EQ(root.w("label"), label);
    EXPECT_EQ(ownershipOnceHandedOver(label), QJSEngine::CppOwnership);
    RowModel* rows = grid->rowModel();
    EXPECT_EQ(ownershipOnceHandedOver(rows), QJSEngine::CppOwnership);
    EXPECT_EQ(rows->data(rows->index(0), Qt::UserRole).value<QObject*>(), row);
    EXPECT_EQ(ownershipOnceHandedOver(row), QJSEngine::CppOwnership);
    EXPECT_EQ(rows->at(1), second);
    EXPECT_EQ(ownershipOnceHandedOver(second), QJSEngine::CppOwnership);
    EXPECT_EQ(root.w("missing"), nullptr);
}

// A delegate's tap on a part of a widget row runs what a tap on that widget runs, and nothing when
// the part is disabled or the row is past the end.
TEST(Widgets, ATapThroughTheRowModelTapsTheRowsPart) {
    md::Widget list(md::Widget::Kind::Grid, QStringLiteral("List"));
    auto* row = new md::Widget(md::Widget::Kind::Panel, QStringLiteral("Row"), &list);
    auto* button = new md::Widget(md::Widget::Kind::Button, QStringLiteral("BtnLike"), row);
    int taps = 0;
    button->setAction([&] { ++taps; });
    md::RowModel* model = list.rowModel();
    model->tap(0, QStringLiteral("BtnLike"));
    EXPECT_EQ(taps, 1);
    model->tap(1, QStringLiteral("BtnLike"));
    model->tap(-1, QStringLiteral("BtnLike"));
    model->tap(0, QStringLiteral("BtnNone"));
    EXPECT_EQ(taps, 1);
    button->setEnabled(false);
    model->tap(0, QStringLiteral("BtnLike"));
    EXPECT_EQ(taps, 1);
}
