#include "platform/widgets.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(grid->childAt(1)->name(), QStringLiteral("1"));
    EXPECT_EQ(grid->rowModel()->rowCount(), 3);
    delete grid->detachFirst();
    EXPECT_EQ(grid->childAt(0)->name(), QStringLiteral("1"));
    EXPECT_EQ(grid->rowModel()->rowCount(), 2);
    grid->destroyChildren();
    EXPECT_EQ(grid->rowModel()->rowCount(), 0);
}

TEST(Widgets, ColoursAreWrittenRedGreenBlueAlpha) {
    EXPECT_EQ(colorToRgba(QColor(0, 115, 175, 255)), QStringLiteral("#0073AFFF"));
    EXPECT_EQ(colorToRgba(QColor(122, 3, 3, 128)), QStringLiteral("#7A030380"));
}
