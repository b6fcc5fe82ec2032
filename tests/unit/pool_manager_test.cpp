// The pool of chat rows: order of reuse, capacity, where pooled rows live, and the shared instance.
#include "realtime/pool_manager.h"
#include "fakes/fake_platform.h"
#include "realtime/chat_item.h"
#include "realtime/panel_chat.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>

namespace md {
namespace {

// The root is declared first because the two other widgets take its address as their parent when
// the fixture is built. Rows are created under the list, not under the pool's object, so a test
// can see them change parents when they are pooled.
class PoolTest : public ::testing::Test {
protected:
    Widget root{Widget::Kind::Panel, QStringLiteral("Root")};
    Widget* object = new Widget(Widget::Kind::Panel, QStringLiteral("PoolManager"), &root);
    Widget* list = new Widget(Widget::Kind::Grid, QStringLiteral("Table"), &root);

    Widget* row(int i) { return new Widget(Widget::Kind::Panel, QStringLiteral("row%1").arg(i), list); }
};

TEST_F(PoolTest, RowsComeBackInTheOrderTheyWereReturned) {
    PoolManager pool(object);
    std::vector<Widget*> rows{row(0), row(1), row(2)};
    for (Widget* r : rows) pool.CapNhapObj(r);
    // First in, first out: the same vector is walked again, so a pool that handed back the newest
    // row would fail at once with row2 in place of row0.
    for (Widget* expected : rows) EXPECT_EQ(pool.GetItem(), expected);
    EXPECT_EQ(pool.GetItem(), nullptr) << "an empty pool hands out nothing";
}

TEST_F(PoolTest, APooledRowIsHiddenAndLeavesItsList) {
    PoolManager pool(object);
    Widget* r = row(0);
    // A second row stays behind, so the counts must fall from 2 to 1: only the pooled row may go.
    row(1);
    EXPECT_EQ(list->rowModel()->rowCount(), 2);
    pool.CapNhapObj(r);
    EXPECT_FALSE(r->visible());
    EXPECT_EQ(r->parentWidget(), object);
    EXPECT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->rowModel()->rowCount(), 1) << "a view of the list hears that the row left";
    // Taking a row changes neither its visibility nor its parent; whoever takes it has to place
    // and show it.
    Widget* again = pool.GetItem();
    EXPECT_EQ(again, r);
    EXPECT_FALSE(again->visible()) << "handed out still hidden";
    EXPECT_EQ(again->parentWidget(), object) << "handed out still under the pool";
}

TEST_F(PoolTest, TheHundredAndFirstRowIsDiscarded) {
    PoolManager pool(object);
    for (int i = 0; i < PoolManager::kCapacity; ++i) pool.CapNhapObj(row(i));
    EXPECT_EQ(pool.size(), 100);
    // A QPointer turns null when its object is destroyed, so it can still be asked after the row
    // has gone.
    QPointer<Widget> extra = row(100);
    pool.CapNhapObj(extra);
    ASSERT_FALSE(extra.isNull()) << "destroyed later: a view that showed the row may still hold it";
    EXPECT_EQ(extra->parentWidget(), nullptr) << "but it has left its list";
    // The test runs no event loop, so the pending deletion is delivered by hand; a null receiver
    // means for every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(extra.isNull()) << "a full pool destroys the row";
    EXPECT_EQ(pool.size(), 100);
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(object->childCount(), 100);
    // The row taken here keeps the pool's object as its parent, so what makes room is the shorter
    // queue, not a lower child count.
    pool.GetItem();
    QPointer<Widget> fits = row(101);
    pool.CapNhapObj(fits);
    EXPECT_FALSE(fits.isNull()) << "room again after one was taken";
    EXPECT_EQ(pool.ChatItemOb.back(), fits.data());
}

TEST_F(PoolTest, RowsThePoolObjectHoldsAtStartArePooled) {
    auto* a = new Widget(Widget::Kind::Panel, QStringLiteral("a"), object);
    auto* b = new Widget(Widget::Kind::Panel, QStringLiteral("b"), object);
    // The children must exist before the pool is constructed, since that is when it adopts and
    // hides them, in child order.
    PoolManager pool(object);
    EXPECT_EQ(pool.size(), 2);
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(pool.GetItem(), a);
    EXPECT_EQ(pool.GetItem(), b);
}

TEST(PoolInstance, IsThePoolOfTheRunningInterface) {
    TestApp t;
    PoolManager* pool = PoolManager::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, &t.app().PanelChat->pool());
    EXPECT_EQ(pool->object(), t.find(QStringLiteral("PoolManager")));
}

}  // namespace
}  // namespace md
