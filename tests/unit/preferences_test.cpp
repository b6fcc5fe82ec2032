// The settings file: every change reaches the file, and a value it already holds is not written again.
#include "fakes/fake_platform.h"
#include "platform/qt_platform.h"
#include "small_disk.h"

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
    struct Case {
        const char* name;
        std::function<void(QtPreferences&)> steps;
        std::function<void(const QtPreferences&)> check;  // on a new reader of the file
    };
    const Case cases[] = {
        {"int changed",
         [](QtPreferences& p) {
             p.setInt("language", 1);
             p.setInt("language", 0);
         },
         [](const QtPreferences& p) { EXPECT_EQ(p.getInt("language", 7), 0); }},
        {"int set back",
         [](QtPreferences& p) {
             p.setInt("n", 1);
             p.setInt("n", 2);
             p.setInt("n", 1);
         },
         [](const QtPreferences& p) { EXPECT_EQ(p.getInt("n"), 1); }},
        {"string changed",
         [](QtPreferences& p) {
             p.setString("Username", "an");
             p.setString("Username", "binh");
         },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("Username"), "binh"); }},
        {"empty string on a new key", [](QtPreferences& p) { p.setString("dev/social_token", ""); },
         [](const QtPreferences& p) { EXPECT_TRUE(p.has("dev/social_token")); }},
        {"the fallback's value on a new key", [](QtPreferences& p) { p.setInt("IsLogin", 0); },
         [](const QtPreferences& p) {
             EXPECT_TRUE(p.has("IsLogin"));
             EXPECT_EQ(p.getInt("IsLogin", 5), 0);
         }},
        {"a number written as a string, then as a number",
         [](QtPreferences& p) {
             p.setString("k", "01");
             p.setInt("k", 1);
         },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("k"), "1"); }},
        {"a number, then the same text",
         [](QtPreferences& p) {
             p.setInt("k", 3);
             p.setString("k", "3");
             p.setString("k", "3 ");
         },
         [](const QtPreferences& p) { EXPECT_EQ(p.getString("k"), "3 "); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        {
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

// What a person writes into the file reads as the text it is, quoted or not.
TEST(Preferences, AHandWrittenTextWithCommasReadsAsWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    append(path, "[window]\ngeometry=130,40,420,700\nquoted=\"1,2\"\n[server]\nurl=http://192.168.1.5:8400/\n");
    const QtPreferences prefs(path);
    EXPECT_EQ(prefs.getString(QStringLiteral("window/geometry")), QStringLiteral("130,40,420,700"));
    EXPECT_EQ(prefs.getString(QStringLiteral("window/quoted")), QStringLiteral("1,2"));
    EXPECT_EQ(prefs.getString(QStringLiteral("server/url")), QStringLiteral("http://192.168.1.5:8400/"));
}

// A full disk: the write that does not fit leaves the good file as it was, says so in one line, and
// tells that the device has no room. With two pages left, the settings class alone puts the first
// 4,096 bytes of the new file in the good one's place and reports no error.
TEST(Preferences, AFullDiskKeepsTheGoodFile) {
    QTemporaryDir parent;
    test::SmallDisk disk(parent.path());
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = parent.filePath(QStringLiteral("settings.ini"));
    FakeLog log;
    QtPreferences prefs(path, &log);
    int noRoom = 0;
    prefs.onNoRoom([&noRoom] { ++noRoom; });
    prefs.setString(QStringLiteral("Username"), QStringLiteral("an"));
    prefs.setInt(QStringLiteral("IsLogin"), 1);
    const QByteArray good = contents(path);
    ASSERT_TRUE(good.contains("Username=an"));
    disk.fill(8192);

    prefs.setString(QStringLiteral("dev/social_token"), QString(8000, QLatin1Char('x')));
    EXPECT_EQ(contents(path).toStdString(), good.toStdString());
    EXPECT_EQ(noRoom, 1);
    EXPECT_EQ(log.debugLines.size(), 1) << log.debugLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".previous"))) << log.debugLines.join(QLatin1Char('\n')).toStdString();
}

// The start-up holds its changes back until its first frame: read back at once, on the disk only
// once released, or when the preferences go (a quit before that frame).
TEST(Preferences, HeldChangesReachTheFileWhenReleasedOrAtTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QtPreferences prefs(path);
        prefs.holdWrites();
        prefs.setInt(QStringLiteral("language"), 1);
        prefs.setString(QStringLiteral("Username"), QStringLiteral("an"));
        EXPECT_EQ(prefs.getInt(QStringLiteral("language")), 1);
        EXPECT_TRUE(prefs.has(QStringLiteral("Username")));
        EXPECT_FALSE(QFile::exists(path)) << "not on the disk while held";
        EXPECT_FALSE(QtPreferences(path).has(QStringLiteral("language")));
        prefs.writeHeld();
        EXPECT_TRUE(contents(path).contains("language=1"));
        EXPECT_TRUE(contents(path).contains("Username=an"));
        prefs.setInt(QStringLiteral("update"), 2);  // released: written as it comes
        EXPECT_TRUE(contents(path).contains("update=2"));
    }
    append(path, "; kept\n");
    {
        QtPreferences prefs(path);
        prefs.holdWrites();
        prefs.setInt(QStringLiteral("language"), 1);  // the file holds it: nothing to write
        prefs.writeHeld();
        EXPECT_TRUE(contents(path).contains("; kept"));
        prefs.holdWrites();
        prefs.setInt(QStringLiteral("language"), 2);
    }
    EXPECT_TRUE(contents(path).contains("language=2")) << "written as the preferences went";
}

TEST(Preferences, AFullDiskKeepsTheGoodFileWhenHeldChangesAreWritten) {
    QTemporaryDir parent;
    test::SmallDisk disk(parent.path());
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = parent.filePath(QStringLiteral("settings.ini"));
    FakeLog log;
    QtPreferences prefs(path, &log);
    int noRoom = 0;
    prefs.onNoRoom([&noRoom] { ++noRoom; });
    prefs.setString(QStringLiteral("Username"), QStringLiteral("an"));
    const QByteArray good = contents(path);
    disk.fill(8192);

    prefs.holdWrites();
    prefs.setString(QStringLiteral("dev/social_token"), QString(8000, QLatin1Char('x')));
    EXPECT_EQ(noRoom, 0);
    prefs.writeHeld();
    EXPECT_EQ(contents(path).toStdString(), good.toStdString());
    EXPECT_EQ(noRoom, 1);
    EXPECT_EQ(log.debugLines.size(), 1) << log.debugLines.join(QLatin1Char('\n')).toStdString();
}
