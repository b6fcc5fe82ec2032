// The settings file: every change reaches the file, and a value it already holds is not written again.
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace md;

namespace {
// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void append(const QString& path, const QByteArray& text) {
    QFile f(path);
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void;
    // the calling test goes on after a failure here.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(text);
}
}  // namespace

TEST(Preferences, EveryChangeReachesTheFile) {
    // steps writes through one QtPreferences and check reads through another, so a value that
    // stayed in the writer's memory does not count.
    struct Case {
        const char* name;
        std::function<void(QtPreferences&)> steps;
        std::function<void(const QtPreferences&)> check;  // on a new reader of the file
    };
    // Where a check passes 7 or 5 as fallback it expects 0, so a lost write shows up as the
    // fallback. "01" followed by the number 1 must end as "1": the two are equal as numbers but
    // differ as text, so the write may not be skipped. Setting 1, 2, 1 needs a comparison with the
    // current value, not with the first.
    const Case cases[] = {
        {"int changed", [](QtPreferences& p) { p.setInt("language", 1); p.setInt("language", 0); },
         [](const QtPreferences& p) { EXPECT_EQ(p.getInt("language", 7), 0); }},
        {"int set back", [](QtPreferences& p) { p.setInt("n", 1); p.setInt("n", 2); p.setInt("n", 1); },
         [](const QtPreferences& p) { EXPECT_EQ(p.getInt("n"), 1); }},
        {"string changed", [](QtPreferences& p) { p.setString("Username", "an"); p.setString("Username", "binh"); },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("Username"), "binh"); }},
        {"empty string on a new key", [](QtPreferences& p) { p.setString("dev/social_token", ""); },
         [](const QtPreferences& p) { EXPECT_TRUE(p.has("dev/social_token")); }},
        {"the fallback's value on a new key", [](QtPreferences& p) { p.setInt("IsLogin", 0); },
         [](const QtPreferences& p) { EXPECT_TRUE(p.has("IsLogin")); EXPECT_EQ(p.getInt("IsLogin", 5), 0); }},
        {"a number written as a string, then as a number", [](QtPreferences& p) { p.setString("k", "01"); p.setInt("k", 1); },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("k"), "1"); }},
        {"a number, then the same text", [](QtPreferences& p) { p.setInt("k", 3); p.setString("k", "3"); p.setString("k", "3 "); },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("k"), "3 "); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory, because several use the same key, such as "k" and
        // "language", and would otherwise find each other's values.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        {
            // The block ends the writer's life before the reader opens the file.
            QtPreferences prefs(path);
            c.steps(prefs);
        }
        c.check(QtPreferences(path));
    }
}

TEST(Preferences, AValueTheFileHoldsIsNotWrittenAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QtPreferences prefs(path);
    prefs.setInt(QStringLiteral("language"), 1);
    prefs.setString(QStringLiteral("Username"), QStringLiteral("an"));
    // A line the settings class would drop if it wrote the file again.
    append(path, "; kept\n");

    // Both values equal what the file holds, so the appended line must survive these two calls.
    prefs.setInt(QStringLiteral("language"), 1);
    prefs.setString(QStringLiteral("Username"), QStringLiteral("an"));
    EXPECT_TRUE(contents(path).contains("; kept"));

    prefs.setInt(QStringLiteral("language"), 0);
    // The changed value does rewrite the file and drops the line, which proves that the line can
    // reveal a write. prefs is still alive here, so the write did not wait for its destructor.
    EXPECT_FALSE(contents(path).contains("; kept"));
    EXPECT_EQ(QtPreferences(path).getInt(QStringLiteral("language"), 7), 0);
}
