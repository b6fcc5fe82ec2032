/*
 * Backs preferences, logging, time, timers and a few desktop calls with Qt. Preference setters
 * compare with the stored value first and sync to disk after a real change. Log lines pass through
 * write(), which cuts them, rotates the file if needed and flushes. QtClock keeps its running
 * timers in a map by id, and an id leaves the map before its callback runs or when it is
 * cancelled.
 */
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace md {

QtPreferences::QtPreferences(const QString& file) : settings_(file, QSettings::IniFormat) {}

int QtPreferences::getInt(const QString& key, int fallback) const {
    bool ok = false;
    const int v = settings_.value(key).toInt(&ok);
    // A missing key and text that is not a number both end up here with ok false.
    return ok ? v : fallback;
}

// A value the file already holds is not written again: each write takes the file's lock and waits
// for the disk (start-up applies the language, the same every time).
void QtPreferences::setInt(const QString& key, int value) {
    if (settings_.contains(key)) {
        bool ok = false;
        // The text is compared too: a stored "007" reads as 7 but is rewritten as "7".
        if (settings_.value(key).toInt(&ok) == value && ok && settings_.value(key).toString() == QString::number(value)) return;
    }
    settings_.setValue(key, value);
    settings_.sync();
}

QString QtPreferences::getString(const QString& key) const { return settings_.value(key).toString(); }

void QtPreferences::setString(const QString& key, const QString& value) {
    if (settings_.contains(key) && settings_.value(key).typeId() == QMetaType::QString && settings_.value(key).toString() == value) return;
    settings_.setValue(key, value);
    settings_.sync();
}

bool QtPreferences::has(const QString& key) const { return settings_.contains(key); }

FileLog::FileLog(const QString& path, bool echo, qint64 maxFileBytes) : file_(path), echo_(echo), maxFileBytes_(maxFileBytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    file_.open(QIODevice::Append | QIODevice::Text);
}

void FileLog::rotate() {
    const QString path = file_.fileName();
    const QString previous = path + QStringLiteral(".1");
    file_.close();
    // QFile::rename() does not overwrite, so the older ".1" file has to go first.
    QFile::remove(previous);
    QFile::rename(path, previous);
    file_.open(QIODevice::Append | QIODevice::Text);
}

void FileLog::write(const QString& line) {
    // Only the start of a long line is converted at all.
    QString head = line.left(kMaxLineBytes);
    // left() may split a surrogate pair; half a pair has no valid UTF-8 form.
    if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    QByteArray bytes = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + head).toUtf8();
    if (bytes.size() > kMaxLineBytes || head.size() < line.size()) {
        // Steps back over UTF-8 continuation bytes so that no character is split. If a two-byte
        // character fills bytes 4095 and 4096, cut moves from 4096 to 4095 and the character is
        // dropped whole. The note added below comes on top of the limit.
        qsizetype cut = std::min<qsizetype>(bytes.size(), kMaxLineBytes);
        while (cut > 0 && cut < bytes.size() && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.truncate(cut);
        bytes += "... (cut; the line had " + QByteArray::number(line.size()) + " characters)";
    }
    bytes += '\n';
    if (file_.isOpen()) {
        // An empty file is not rotated, so a line larger than the cap is still written and does
        // not push out the previous log.
        if (file_.size() > 0 && file_.size() + bytes.size() > maxFileBytes_) rotate();
        file_.write(bytes);
        file_.flush();
    }
    if (echo_) std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void FileLog::debug(const QString& line) { write(line); }

void FileLog::http(const QString& division, const QString& text) { write(QLatin1Char('[') + division + QStringLiteral("] ") + text); }

QTimeZone systemZone() {
    struct Kept {
        QTimeZone zone;
        QElapsedTimer age;
    };
    thread_local Kept kept;
    // The timer is invalid until first started, so a thread's first call fetches the zone.
    if (!kept.age.isValid() || kept.age.elapsed() >= 1000) {
        kept.zone = QTimeZone::systemTimeZone();
        kept.age.start();
    }
    return kept.zone;
}

QtClock::QtClock() { elapsed_.start(); }

QtClock::~QtClock() {
    for (auto& [id, t] : timers_) delete t;
}

TimerId QtClock::start(int ms, std::function<void()> fn) {
    const TimerId id = ++last_;
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    timers_[id] = timer;
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id, fn = std::move(fn)] {
        // cancel() does not stop the timer, it only removes the id; this lookup is what keeps a
        // cancelled callback from running.
        auto it = timers_.find(id);
        if (it == timers_.end()) return;
        // Deletion is deferred because the timer is still emitting timeout. With the id already
        // erased, fn may call start() or cancel() freely.
        it->second->deleteLater();
        timers_.erase(it);
        fn();
    });
    timer->start(ms < 0 ? 0 : ms);
    return id;
}

void QtClock::cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->deleteLater();
    timers_.erase(it);
}

QString QtDevice::uniqueId() const { return QString::fromLatin1(QSysInfo::machineUniqueId()); }

void QtDevice::openUrl(const QString& url) {
    // Recorded in both modes; record-only mode just leaves out the hand-over to the desktop.
    opened_ << url;
    if (!recordOnly_) QDesktopServices::openUrl(QUrl(url));
}

void QtDevice::quit() { QCoreApplication::quit(); }

}  // namespace md
