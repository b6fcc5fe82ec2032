// The desktop window's size, place and maximised state survive a restart, through the settings file.
#include "app/window_placement.h"
#include "fakes/event_loop.h"
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>
#include <QWindow>

using namespace md;

namespace {

const QList<QRect> kScreens{QRect(0, 0, 1280, 800)};
const QSize kPhone(400, 760);

// One run of the app: its window, shown as the interface loads, then placed from the settings.
struct AppRun {
    // The placement is built on the window, so window has to stay declared before it: members are
    // initialised in order of declaration. The prefs are held by the caller and shared between
    // runs.
    explicit AppRun(FakePrefs& prefs) : placement(new WindowPlacement(window, prefs)) {
        window.show();
        placement->restore(kPhone, kScreens, kScreens.first());
    }
    QWindow window;
    WindowPlacement* placement;  // the window's child
};

}  // namespace

TEST(WindowPlacement, AMovedResizedAndMaximisedWindowOpensSoAgain) {
    // Outlives every run below, standing in for the settings that remain between starts.
    FakePrefs prefs;
    {
        AppRun first(prefs);
        // Nothing is stored yet, so the phone size is centred: (1280 - 400) / 2 = 440 and (800 -
        // 760) / 2 = 20.
        EXPECT_EQ(first.window.geometry(), QRect(440, 20, 400, 760)) << "a first run fits the phone-sized window";
        first.window.setGeometry(100, 50, 420, 700);
        // The stored text is x, y, width, height. It is waited for, as the write need not have
        // happened when setGeometry returns.
        ASSERT_TRUE(
            waitFor([&] { return prefs.getString(QStringLiteral("window/geometry")) == QStringLiteral("100,50,420,700"); }, 5000))
            << prefs.getString(QStringLiteral("window/geometry")).toStdString();
        // The fallback of -1 is neither state, so a missing key cannot pass for a stored 0.
        EXPECT_EQ(prefs.getInt(QStringLiteral("window/maximized"), -1), 0);
        first.window.setWindowStates(Qt::WindowMaximized);
        ASSERT_TRUE(waitFor([&] { return prefs.getInt(QStringLiteral("window/maximized"), -1) == 1; }, 5000));
        EXPECT_EQ(prefs.getString(QStringLiteral("window/geometry")), QStringLiteral("100,50,420,700"))
            << "the normal place is kept for when the window is restored";
    }
    // The first run's window is gone by now, so the maximised state can only come from prefs.
    AppRun second(prefs);
    EXPECT_TRUE(second.window.windowStates() & Qt::WindowMaximized);
    second.window.setWindowStates(Qt::WindowNoState);
    second.window.setGeometry(QRect(100, 50, 420, 700));
    // The third run reads prefs as it is constructed, so the cleared flag must be stored before
    // then.
    ASSERT_TRUE(waitFor([&] { return prefs.getInt(QStringLiteral("window/maximized"), -1) == 0; }, 5000));
    AppRun third(prefs);
    EXPECT_EQ(third.window.geometry(), QRect(100, 50, 420, 700));
    EXPECT_FALSE(third.window.windowStates() & Qt::WindowMaximized);
}

TEST(WindowPlacement, AnUnreadableOrLostPlaceFitsTheWindowAfresh) {
    // Too few numbers, no numbers, and a well-formed place far outside the only screen, which ends
    // at 1280 x 800. All three end in the same rectangle as a first run.
    for (const char* stored : {"100,50,420", "a,b,c,d", "5000,5000,400,700"}) {
        FakePrefs prefs;
        prefs.setString(QStringLiteral("window/geometry"), QString::fromLatin1(stored));
        AppRun run(prefs);
        EXPECT_EQ(run.window.geometry(), QRect(440, 20, 400, 760)) << stored;
    }
}
