#pragma once
// Qt implementations of the small platform facilities: preferences, logs, clock and timers, device.
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QSettings>
#include <map>
#include <memory>

namespace md {

// Per-user preferences in the standard configuration location.
// A write that fails leaves the file before as it was, and a line in `log`.
class QtPreferences : public IPreferences {
public:
    // Less free room than this on the settings' disk, after a failed write, is a full disk.
    static constexpr qint64 kRoomBytes = 64 * 1024;

    explicit QtPreferences(const QString& file, ILog* log = nullptr);
    // Writes what is still held back.
    ~QtPreferences() override;
    QtPreferences(const QtPreferences&) = delete;
    QtPreferences& operator=(const QtPreferences&) = delete;
    int getInt(const QString& key, int fallback = 0) const override;
    void setInt(const QString& key, int value) override;
    QString getString(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    bool has(const QString& key) const override;
    void onNoRoom(std::function<void()> f) override { noRoom_ = std::move(f); }
    QString fileName() const { return settings_.fileName(); }

    // Until writeHeld(), a change is read back at once but not written (the start-up, up to its
    // first frame: a first start's values would wait for the disk twice before it).
    void holdWrites() { holding_ = true; }
    // Writes what changed while held, as a change is written otherwise; from then on each change
    // is written as it comes.
    void writeHeld();

private:
    void save();
    bool readsBack() const;
    void failed(const QString& what);

    mutable QSettings settings_;
    ILog* log_;
    std::function<void()> noRoom_;
    // The values changed while holding: kept apart from the settings object, which would write them
    // itself from the event loop.
    bool holding_ = false;
    std::map<QString, QVariant> held_;
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const { return held_.count(key) > 0 || settings_.contains(key); }
    void set(const QString& key, const QVariant& value);
};

// Debug log and HTTP logger lines, appended to a file (and to stderr when asked), each as
// "<UTC time> <category> <level> <text>". A line is cut after kMaxLineBytes; when the file would pass its cap it becomes "<path>.1" (replacing the one
// before) and a new file begins, so the log never holds more than twice the cap.
class FileLog : public ILog {
public:
    static constexpr int kMaxLineBytes = 4096;
    static constexpr qint64 kMaxFileBytes = qint64(1) << 20;

    FileLog(const QString& path, bool echo, qint64 maxFileBytes = kMaxFileBytes);

protected:
    void write(const QLoggingCategory& category, QtMsgType level, const QString& line) override;
    void writeHttp(const QString& division, const QString& text) override;

private:
    void append(const QLoggingCategory& category, QtMsgType level, const QString& line);
    void rotate();
    QFile file_;
    bool echo_;
    qint64 maxFileBytes_;
};

// The device's time zone. Asking Qt for it reads the zone settings of the system each time (three
// files); a list of a hundred rows asks once per row. The answer is kept for a second on each
// thread, so a change of zone shows within a second.
QTimeZone systemZone();

class QtClock : public IClock, public ITimers {
public:
    QtClock();
    ~QtClock() override;
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone zone() const override { return systemZone(); }
    int64_t monotonicMs() const override { return elapsed_.elapsed(); }
    TimerId start(int ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    QElapsedTimer elapsed_;
    QObject context_;
    TimerId last_ = 0;
    std::map<TimerId, QObject*> timers_;
};

class QtDevice : public IDevice {
public:
    QString uniqueId() const override;
    bool integrityFlagged() const override { return false; }
    void openUrl(const QString& url) override;
    void quit() override;
    // Nothing on the desktop runs on the app's clock while another window covers it.
    void setTimeScale(double) override {}
    // While the test driver runs the app, links are recorded instead of opened, for the driver to
    // read; otherwise they are opened and nothing is kept.
    void setRecordOnly(bool r) { recordOnly_ = r; }
    QStringList opened() const { return opened_; }

private:
    bool recordOnly_ = false;
    QStringList opened_;
};

}  // namespace md
