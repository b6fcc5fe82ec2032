// What QML gets of the bridge: the Bridge singleton of the engine it serves (and the engine never
// takes it), and lookups that count a path the tree lacks as the misspelling it is.
#include "app/ui_bridge.h"
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

using namespace md;

namespace {

// The object QML sees as `Bridge` in `engine`, or null with the component's errors in `errors`.
QObject* bridgeSeenBy(QQmlEngine& engine, std::unique_ptr<QObject>& holder, QString& errors) {
    QQmlComponent c(&engine);
    c.setData("import QtQml\nimport Matchday.Ui\nQtObject { property QtObject bridge: Bridge }", QUrl());
    holder.reset(c.create());
    errors = c.errorString();
    return holder ? holder->property("bridge").value<QObject*>() : nullptr;
}

}  // namespace

TEST(UiBridge, EachEngineSeesTheBridgeItWasServedAndLeavesItAlone) {
    TestApp t;
    UiBridge first(t.ui, t.texts);
    UiBridge second(t.ui, t.texts);
    {
        QQmlEngine one;
        QQmlEngine two;
        first.serve(one);
        second.serve(two);
        std::unique_ptr<QObject> a, b;
        QString errors;
        EXPECT_EQ(bridgeSeenBy(one, a, errors), &first) << errors.toStdString();
        EXPECT_EQ(bridgeSeenBy(two, b, errors), &second) << errors.toStdString();
        QQmlEngine unserved;
        EXPECT_EQ(UiBridge::create(&unserved, &unserved), nullptr);
        a.reset();
        b.reset();
    }
    // The engines are gone; the bridges are still the caller's (a deleted one would fail here, or
    // at the end of the test when it is destroyed a second time).
    EXPECT_EQ(first.topLayer(), QString());
    EXPECT_EQ(second.find(QStringLiteral("PanelFAQ"))->name(), QStringLiteral("PanelFAQ"));
}

TEST(UiBridge, APathTheTreeLacksCountsAsAMissedLookup) {
    TestApp t;
    UiBridge bridge(t.ui, t.texts);
    const int before = Widget::missedLookups().count;
    ASSERT_NE(bridge.find(QStringLiteral("PanelFAQ/Table")), nullptr);
    ASSERT_NE(bridge.find(QStringLiteral("PanelHome/GridTip")), nullptr);
    EXPECT_EQ(Widget::missedLookups().count, before);

    struct Case {
        const char* path;
    };
    for (const Case c : {Case{"PanelFAQ/Tabel"}, Case{"PanelFAQQ"}, Case{"PanelHome/GridTip/999"}}) {
        const int was = Widget::missedLookups().count;
        EXPECT_EQ(bridge.find(QString::fromLatin1(c.path)), nullptr) << c.path;
        EXPECT_EQ(Widget::missedLookups().count, was + 1) << c.path;
        EXPECT_EQ(Widget::missedLookups().last, QString::fromLatin1(c.path));
    }
}
