// Theme.qml's two palettes: every text colour readable on the fills it is drawn on (WCAG AA:
// 4.5:1, 3:1 for large text), and the palette switching with Appearance.
#include "account/panel_setting.h"
#include "app/appearance.h"
#include "fakes/child_process.h"
#include "fakes/event_loop.h"
#include "fakes/fake_platform.h"
#include "fakes/fake_portal_settings.h"
#include "platform/portal_color_scheme.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <cmath>
#include <memory>

using namespace md;

namespace {

// The app's Theme (module Matchday.Controls, linked in), in an engine whose Appearance is `appearance`.
struct LoadedTheme {
    // The appearance is handed to the engine before the component is created, because the bindings
    // of Theme are evaluated while the probe object is being made. It is taken by reference, so
    // the tests can go on changing it after the theme is loaded.
    explicit LoadedTheme(Appearance& appearance) {
        appearance.serve(engine);
        QQmlComponent c(&engine);
        // Theme is used here as a value, so the probe's property gives C++ a handle on the very
        // object the screens would bind to. The URL only gives the inline source a base and a name
        // for error messages.
        c.setData("import QtQuick\nimport Matchday.Controls\nQtObject { property QtObject theme: Theme }\n",
                  QUrl(QStringLiteral("qrc:/ThemeProbe.qml")));
        holder.reset(c.create());
        // A constructor cannot use a fatal assertion, so a QML error is recorded here and `theme`
        // stays null. Each test must therefore check `theme` before it reads properties from it
        // directly.
        if (!holder) ADD_FAILURE() << c.errorString().toStdString();
        else theme = holder->property("theme").value<QObject*>();
    }
    // Looks a colour up by its QML property name at run time. A missing name or a null theme gives
    // an invalid QVariant, which is reported as a failure; the caller then carries on with a
    // default QColor, so one bad name does not stop the rest of the run.
    QColor color(const char* name) const {
        const QVariant v = theme ? theme->property(name) : QVariant();
        if (!v.isValid()) ADD_FAILURE() << "Theme has no colour " << name;
        return v.value<QColor>();
    }
    // The engine is declared before `holder`, so the probe object is destroyed while its engine
    // still exists. `theme` is a borrowed pointer and is not deleted here.
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    QObject* theme = nullptr;
};

// Turns one sRGB component in the range 0 to 1 into linear light, with the straight segment near
// black and the power curve above it. For example 0x77 is 119/255 = 0.467, which gives about
// 0.184.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The three weights add up to 1, so white has luminance 1 and black 0, and every opaque colour
// falls between them.
double luminance(const QColor& c) { return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF()); }
// A colour with alpha as it shows over an opaque one.
QColor over(const QColor& top, const QColor& below) {
    // Mixes the encoded components, not linear light. At alpha 0 the result is `below`, at alpha 1
    // it is `top`, and white at alpha 0.5 over black gives 0.5 in each component. The alpha of
    // `below` is not read, so that colour has to be opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}
// The text is flattened onto the fill first, so a translucent text colour is measured as the eye
// sees it.
double contrast(const QColor& text, const QColor& fill) {
    // The 0.05 keeps the divisor above zero. Black on white gives 1.05 / 0.05 = 21. Dividing the
    // larger by the smaller makes the ratio at least 1, whether the text is lighter or darker than
    // its fill.
    const double a = luminance(over(text, fill)) + 0.05, b = luminance(fill) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// Both names are Theme property names held as plain text. Renaming a colour in QML still compiles
// here and shows up only as a failure from LoadedTheme::color, so the table has to be changed
// along with it.
struct Pair {
    const char* text;
    const char* fill;
    bool large;  // 18.66 px bold or 24 px and more: 3:1 (icons and marks that carry meaning too)
};

// Each text colour with the fills the screens draw it on.
const Pair kPairs[] = {
    {"textPrimary", "bg", false},
    {"textPrimary", "bgTop", false},
    {"textPrimary", "surface", false},
    {"textPrimary", "surfaceHigh", false},
    {"textPrimary", "card", false},
    {"textPrimary", "field", false},
    {"textPrimary", "pinnedCard", false},
    {"textPrimary", "accentSoft", false},
    {"textPrimary", "warnSurface", false},
    {"textPrimary", "loginGlow", false},
    {"textPrimary", "headerGlow", false},
    {"textSecondary", "bg", false},
    {"textSecondary", "surface", false},
    {"textSecondary", "surfaceHigh", false},
    {"textSecondary", "card", false},
    {"textSecondary", "field", false},
    {"textSecondary", "headerGlow", false},
    {"textMuted", "bg", false},
    {"textMuted", "bgTop", false},
    {"textMuted", "surface", false},
    {"textMuted", "surfaceHigh", false},
    {"textMuted", "card", false},
    {"textMuted", "field", false},
    {"textMuted", "pinnedCard", false},
    {"textBody", "bg", false},
    {"textBody", "surface", false},
    {"textBody", "card", false},
    {"accent", "bg", false},
    {"accent", "surface", false},
    {"accent", "card", false},
    {"accent", "surfaceHigh", false},
    {"accent", "accentSoft", false},
    {"gold", "card", false},
    {"gold", "surface", false},
    {"gold", "surfaceHigh", false},
    {"gold", "pinnedCard", false},
    {"gold", "warnSurface", false},
    {"gold", "warnSurfaceHigh", true},
    {"gold", "offlineSurface", false},
    {"danger", "bg", false},
    {"danger", "card", false},
    {"danger", "surface", false},
    {"dangerText", "bg", false},
    {"dangerText", "surface", false},
    {"vipText", "card", false},
    {"vipText", "surface", false},
    {"textOnAccent", "accent", false},
    {"textOnFill", "accentDark", false},
    {"textOnFill", "vip", false},
    {"textOnFill", "facebook", false},
    {"textOnFill", "bubbleTop", false},
    {"textOnFill", "bubbleBottom", false},
    {"textOnFillSoft", "bubbleBottom", false},
    {"textOnLight", "goldFill", false},
    {"textOnGold", "goldFill", false},
    {"textOnGold", "goldLight", true},
    {"textOnGold", "goldDeep", true},
    {"homeSide", "card", true},
    {"awaySide", "card", true},
    {"homeSide", "surface", true},
    {"awaySide", "surface", true},
};

}  // namespace

// Runs the whole table once for each explicit choice, with a new engine each time, so neither the
// desktop's preference nor the earlier palette can influence the colours read.
TEST(Theme, EveryTextColourMeetsAAContrastInBothPalettes) {
    for (const auto choice : {ColorSchemeChoice::Dark, ColorSchemeChoice::Light}) {
        Appearance appearance(choice);
        LoadedTheme t(appearance);
        ASSERT_TRUE(t.theme);
        const char* palette = choice == ColorSchemeChoice::Dark ? "dark" : "light";
        for (const Pair& p : kPairs) {
            const double ratio = contrast(t.color(p.text), t.color(p.fill));
            // A non-fatal check, so one run lists every failing pair of both palettes. The text
            // colour is printed with its alpha because a translucent one would otherwise look like
            // a different colour from the one measured.
            EXPECT_GE(ratio, p.large ? 3.0 : 4.5)
                << palette << ": " << p.text << " on " << p.fill << " is " << ratio << ":1 ("
                << t.color(p.text).name(QColor::HexArgb).toStdString() << " on " << t.color(p.fill).name().toStdString() << ")";
        }
    }
}

// Pins the helper functions to known results, so that a failure in the palette test points at the
// palette and not at the arithmetic.
TEST(Theme, TheContrastMeasureIsWcags) {
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    // The grey has luminance of about 0.184, so the ratio is 1.05 / 0.234, or about 4.48: under
    // the 4.5 limit, which a slightly wrong formula could easily cross.
    EXPECT_NEAR(contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);  // the familiar grey just short of AA
    // With alpha 0 the flattened text equals the fill, so both luminances are the same and the
    // ratio is exactly 1.
    EXPECT_NEAR(contrast(QColor(255, 255, 255, 0), QColor(0x22, 0x33, 0x44)), 1.0, 1e-9) << "a transparent text is invisible";
}

// Uses one engine and one Theme object throughout, so the colours can only change if the bindings
// react to Appearance; nothing is reloaded between the steps.
TEST(Theme, ThePaletteFollowsAppearanceWhileTheWindowIsUp) {
    Appearance appearance(ColorSchemeChoice::System);
    LoadedTheme t(appearance);
    ASSERT_TRUE(t.theme);
    // Taken while no desktop preference has been set, so it holds the dark background that the
    // later steps compare against.
    const QColor darkBg = t.color("bg");
    EXPECT_TRUE(t.theme->property("dark").toBool()) << "as the system, a desktop without a preference gets the dark look";
    appearance.setDesktopScheme(DesktopScheme::PreferLight);
    EXPECT_FALSE(t.theme->property("dark").toBool());
    // Bounds are used instead of exact colours, so the light palette can be adjusted without
    // touching this test. A background above 0.8 and a text below 0.05 still guarantee a contrast
    // of more than 0.85 / 0.10 = 8.5.
    EXPECT_GT(luminance(t.color("bg")), 0.8);
    EXPECT_LT(luminance(t.color("textPrimary")), 0.05);
    // The desktop still prefers light at this point, so getting the dark background back shows
    // that the explicit choice wins.
    appearance.setChoice(ColorSchemeChoice::Dark);
    EXPECT_EQ(t.color("bg"), darkBg) << "a chosen palette overrides the desktop's";
    appearance.setChoice(ColorSchemeChoice::System);
    appearance.setDesktopScheme(DesktopScheme::PreferDark);
    EXPECT_EQ(t.color("bg"), darkBg);
}

// The settings screen's three toggles: the choice is stored, shown, and the window told.
TEST(Theme, TheSettingsScreensChoiceIsKeptAndTheWindowFollowsIt) {
    TestApp t;
    Appearance appearance(ColorSchemeChoice::System);
    appearance.setDesktopScheme(DesktopScheme::PreferDark);
    // The callback reads the choice back from the preferences instead of being given it. The
    // screen must therefore store the new value before it reports the change, or the window would
    // take the previous one.
    t.app().onColorSchemeChanged([&] { appearance.setChoice(readColorSchemeChoice(t.prefs)); });
    t.app().PanelSetting->Show();
    EXPECT_TRUE(t.find(QStringLiteral("PanelSetting/SchemeSystem"))->isOn()) << "as the system by default";
    EXPECT_TRUE(appearance.dark());
    t.find(QStringLiteral("PanelSetting/SchemeLight"))->tap();
    // The default of -1 tells a key that was never written apart from a stored number; light is
    // stored as 1 and dark as 2.
    EXPECT_EQ(t.prefs.getInt(QStringLiteral("ColorScheme"), -1), 1);
    EXPECT_FALSE(appearance.dark());
    EXPECT_TRUE(t.find(QStringLiteral("PanelSetting/SchemeLight"))->isOn());
    EXPECT_FALSE(t.find(QStringLiteral("PanelSetting/SchemeSystem"))->isOn());
    // The toggles act as a group in which one is on, so tapping the one already on must not switch
    // it off and leave no choice.
    t.find(QStringLiteral("PanelSetting/SchemeLight"))->tap();
    EXPECT_TRUE(t.find(QStringLiteral("PanelSetting/SchemeLight"))->isOn()) << "a second tap keeps the choice";
    t.find(QStringLiteral("PanelSetting/SchemeDark"))->tap();
    EXPECT_EQ(t.prefs.getInt(QStringLiteral("ColorScheme"), -1), 2);
    EXPECT_TRUE(appearance.dark());
    // A number outside the known choices leaves the stored value alone: it is still the 2 written
    // by the tap on the dark toggle.
    t.app().PanelSetting->SetColorScheme(7);  // the driver's operation with a value it lacks
    EXPECT_EQ(t.prefs.getInt(QStringLiteral("ColorScheme"), -1), 2);
    // A value the settings file should not hold reads as the system's.
    t.prefs.setString(QStringLiteral("ColorScheme"), QStringLiteral("9"));
    // Here the bad value was written straight to the preferences, past the check in
    // SetColorScheme, so reading has to cope with it on its own.
    EXPECT_EQ(readColorSchemeChoice(t.prefs), ColorSchemeChoice::System);
}

// ---------------------------------------------------------------------------------------------
// As the system: the desktop's preference from the XDG desktop portal, here a fake one on a
// private session bus.

namespace {

// Runs a dbus-daemon of its own for the length of a test. If it cannot be started or prints
// nothing, `address` stays empty, and the tests assert on that before they connect.
struct PrivateBus {
    PrivateBus() {
        // With --nofork the daemon remains the child process itself, so kill() in the destructor
        // reaches it. The address is printed on descriptor 1, its standard output, where readLine
        // picks it up.
        if (!daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"})) return;
        if (auto line = daemon.readLine(5000)) address = QString::fromStdString(*line);
    }
    // Qt keeps connections by name for the whole process. Both tests use the name "app", so
    // without this disconnect the second would be given the first one's connection, to a bus that
    // is gone.
    ~PrivateBus() {
        for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
        daemon.kill();
    }
    // Each different name gets its own connection. The fake portal and the reader are thus
    // separate peers, and their messages pass through the daemon as they would between two
    // programs. The name is remembered for the destructor.
    QDBusConnection connect(const QString& name) {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }
    test::ChildProcess daemon;
    QString address;
    QStringList names;
};

// The fake takes the portal's real service name and path. This cannot collide with a portal
// running on the desktop, because the name is claimed on the private bus only.
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

}  // namespace

// Follows one value along its whole path: portal, bus, reader, Appearance, Theme. Every step on
// the way is asynchronous, so results are waited for and not checked straight after the change.
TEST(ThemeAndPortal, TheSystemsLookIsReadFromThePortalAndFollowedWhenItChanges) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address";
    QDBusConnection desktop = bus.connect(QStringLiteral("portal"));
    FakePortalSettings portal;
    portal.scheme = 2;  // prefer light
    ASSERT_TRUE(
        desktop.registerObject(kPortalPath, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    // The object is registered before the service name is claimed, so a client that sees the name
    // also finds the settings object behind it.
    ASSERT_TRUE(desktop.registerService(kPortal));

    Appearance appearance(ColorSchemeChoice::System);
    LoadedTheme t(appearance);
    ASSERT_TRUE(t.theme);
    // The reader has not started, so the theme still has the dark look of a system without a
    // preference. This makes the switch to light below a visible change.
    const QColor darkBg = t.color("bg");
    // The reader knows nothing of the theme; it reports a scheme to this callback, and Appearance
    // decides whether that scheme counts. `appearance` is declared earlier and so outlives the
    // reader that refers to it.
    PortalColorScheme reader(bus.connect(QStringLiteral("app")), [&](DesktopScheme s) { appearance.setDesktopScheme(s); });
    reader.start();
    ASSERT_TRUE(waitFor([&] { return t.theme->property("dark").toBool() == false; }, 5000));
    // The starting value took a single read; the changes announced below reach the reader as
    // signals.
    EXPECT_EQ(portal.reads, 1);
    EXPECT_NE(t.color("bg"), darkBg);

    // Emitting the signal on the registered object is enough to send it over the bus, because the
    // object was registered with ExportAllSignals.
    const auto announce = [&](const char* group, const char* key, uint value) {
        Q_EMIT portal.SettingChanged(QString::fromLatin1(group), QString::fromLatin1(key), QDBusVariant(value));
    };
    announce("org.freedesktop.appearance", "color-scheme", 1);  // prefer dark
    ASSERT_TRUE(waitFor([&] { return t.theme->property("dark").toBool() == true; }, 5000));
    EXPECT_EQ(t.color("bg"), darkBg);
    // Another setting, or a value the portal does not define, leaves or makes no preference.
    announce("org.freedesktop.appearance", "accent-color", 2);
    announce("org.gnome.desktop.interface", "color-scheme", 2);
    announce("org.freedesktop.appearance", "color-scheme", 2);
    ASSERT_TRUE(waitFor([&] { return t.theme->property("dark").toBool() == false; }, 5000));
    // The theme is light before this, so falling back to no preference can be seen as a return to
    // dark.
    announce("org.freedesktop.appearance", "color-scheme", 7);
    ASSERT_TRUE(waitFor([&] { return reader.scheme() == DesktopScheme::NoPreference; }, 5000));
    EXPECT_TRUE(t.theme->property("dark").toBool());

    // A choice on the settings screen wins over the desktop's.
    appearance.setChoice(ColorSchemeChoice::Light);
    announce("org.freedesktop.appearance", "color-scheme", 1);
    // The wait is on the reader here, because the theme is expected not to change and so offers
    // nothing to wait for. Once the reader has the dark preference, the theme still being light
    // shows that the choice held.
    ASSERT_TRUE(waitFor([&] { return reader.scheme() == DesktopScheme::PreferDark; }, 5000));
    EXPECT_FALSE(t.theme->property("dark").toBool());
}

// Nobody owns the portal's name on this bus, so the read cannot succeed. A failed read must not be
// passed on as though the desktop had stated a preference.
TEST(ThemeAndPortal, WithoutAPortalTheSystemsLookIsTheDarkOne) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    Appearance appearance(ColorSchemeChoice::System);
    int told = 0;
    PortalColorScheme reader(bus.connect(QStringLiteral("app")), [&](DesktopScheme s) {
        ++told;
        appearance.setDesktopScheme(s);
    });
    reader.start();
    // There is no event to wait for when the expected result is that nothing happens, so the event
    // loop simply runs for a fixed time in which an error reply can arrive.
    QTest::qWait(300);
    EXPECT_EQ(told, 0) << "no answer, no preference";
    EXPECT_EQ(reader.scheme(), DesktopScheme::NoPreference);
    EXPECT_TRUE(appearance.dark());
}
