// The debug log file: each line with its category and level, the categories' rules choosing what is
// written; and it stays small whatever is written to it: long lines are cut, a full file is moved
// aside and a new one begun.
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace md;

namespace {
// A file that can't be opened reads as empty, so a missing log fails the checks that follow.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(FileLog, CutsLongLinesOnAWholeCharacter) {
    QTemporaryDir dir;
    // The temporary folder has no "logs" folder in it, so the log must create that itself.
    const QString path = dir.filePath(QStringLiteral("logs/debug.log"));
    {
        // The inner block ends the log's life before its file is read, here and in the tests
        // below.
        FileLog log(path, false);
        log.http(QStringLiteral("HubConnection"), QString(1'000'000, QChar(0x1EC5)));  // three bytes each in UTF-8
        log.debug(lcApp(), QStringLiteral("short line"));
    }
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_EQ(lines.size(), 3);  // two lines and the empty rest after the last break
    // The extra 100 bytes leave room for what is not the message itself: time, category, level and
    // the note about the cut.
    EXPECT_LT(lines[0].size(), FileLog::kMaxLineBytes + 100);
    // The length counts characters, not bytes, and includes the client's name: "[HubConnection] "
    // is 16, plus the 1,000,000 of the text.
    EXPECT_TRUE(lines[0].endsWith("... (cut; the line had 1000016 characters)")) << lines[0].right(60).toStdString();
    // A cut inside one of the three-byte characters would decode to a replacement character at
    // that point.
    EXPECT_FALSE(QString::fromUtf8(lines[0]).contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(lines[1].endsWith(" short line"));
}

// Two hundred lines of over 3000 characters make more than 600,000 bytes against a cap of 65,536,
// so the file is moved aside several times. Two files at the end mean that each move replaces the
// earlier ".1".
TEST(FileLog, AFullFileIsMovedAsideAndANewOneBegun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.log"));
    const qint64 cap = 64 * 1024;
    {
        FileLog log(path, false, cap);
        for (int i = 0; i < 200; ++i) log.debug(lcApp(), QStringLiteral("line %1 ").arg(i) + QString(3000, QLatin1Char('x')));
    }
    const QByteArray current = contents(path);
    const QByteArray previous = contents(path + QStringLiteral(".1"));
    EXPECT_LE(current.size(), cap);
    EXPECT_LE(previous.size(), cap);
    // The file may only be moved once it is well filled; moving it too early would throw away
    // history.
    EXPECT_GT(previous.size(), cap / 2);
    EXPECT_TRUE(current.contains("line 199 "));
    // Lines begin with the time, so starting with the year shows that the moved file begins with a
    // whole line. The year is taken in UTC, like the log's.
    EXPECT_TRUE(previous.startsWith(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy")).toUtf8()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // Opened again on a nearly full file, it still keeps to its cap.
    {
        // The bytes already in the file must count towards the cap. A log that started counting
        // from zero would let the two long lines grow the file past it.
        FileLog log(path, false, cap);
        log.debug(lcApp(), QString(cap / 2, QLatin1Char('y')));
        log.debug(lcApp(), QString(cap / 2, QLatin1Char('z')));
    }
    EXPECT_TRUE(contents(path).contains("zzz"));
    EXPECT_LE(contents(path).size(), cap);
}

TEST(FileLog, EachLineNamesItsCategoryAndLevel) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.log"));
    {
        FileLog log(path, false);
        log.debug(lcSocket(), QStringLiteral("connecting"));
        log.warning(lcStore(), QStringLiteral("could not keep the list"));
        log.info(lcChat(), QStringLiteral("joined"));
        // http has no category argument: it writes to md.http at info level and puts the client's
        // name in brackets before the text.
        log.http(QStringLiteral("HubConnection"), QStringLiteral("200 api/match/gettip"));
    }
    const QStringList lines = QString::fromUtf8(contents(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // Times are in UTC with milliseconds, whatever the zone of the machine.
    const QRegularExpression time(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )"));
    for (const QString& line : lines) EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" md.socket debug connecting"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" md.store warning could not keep the list"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" md.chat info joined"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" md.http info [HubConnection] 200 api/match/gettip")))
        << lines[3].toStdString();
}

// The rules QT_LOGGING_RULES sets, given here as QLoggingCategory's filter rules.
TEST(FileLog, TheCategoriesRulesChooseWhatIsWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.log"));
    // Each rule switches off one level of one category, so socket warnings must still be written.
    // The rules apply to the whole process and have to be set before the lines are logged.
    QLoggingCategory::setFilterRules(QStringLiteral("md.socket.debug=false\nmd.http.info=false"));
    {
        FileLog log(path, false);
        log.debug(lcSocket(), QStringLiteral("left out"));
        log.warning(lcSocket(), QStringLiteral("socket warning"));
        log.debug(lcChat(), QStringLiteral("chat line"));
        log.http(QStringLiteral("HubConnection"), QStringLiteral("also left out"));
    }
    // Clears the rules again, as they would otherwise silence lines in tests that run later.
    QLoggingCategory::setFilterRules(QString());
    const QByteArray written = contents(path);
    EXPECT_FALSE(written.contains("left out")) << written.toStdString();
    EXPECT_TRUE(written.contains("md.socket warning socket warning"));
    EXPECT_TRUE(written.contains("md.chat debug chat line"));
}
