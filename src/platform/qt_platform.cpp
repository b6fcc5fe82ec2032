#include "platform/qt_platform.h"

#include <sys/statvfs.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace md {

QtPreferences::QtPreferences(const QString& file, ILog* log) : settings_(file, QSettings::IniFormat), log_(log) {
    // What a run that stopped in the middle of a write left.
    QFile::remove(settings_.fileName() + QStringLiteral(".previous"));
}

QtPreferences::~QtPreferences() {
    noRoom_ = nullptr;  // the app that would show the notice is gone
    writeHeld();
}

void QtPreferences::writeHeld() {
    holding_ = false;
    if (held_.empty()) return;
    for (const auto& [key, v] : std::exchange(held_, {})) settings_.setValue(key, v);
    save();
}

QVariant QtPreferences::value(const QString& key) const {
    auto it = held_.find(key);
    return it != held_.end() ? it->second : settings_.value(key);
}

void QtPreferences::set(const QString& key, const QVariant& v) {
    if (holding_) {
        held_[key] = v;
        return;
    }
    settings_.setValue(key, v);
    save();
}

// Writes what changed, keeping the file before when the write fails. The settings class replaces
// its file even when the last of its writes did not reach the disk (its temporary file is renamed
// after a failed flush, and its status says nothing), so a full disk would leave an empty or cut
// file in place of the good one. The file before is kept under a second name (a hard link, no room
// taken) until the new one has been read back whole, and is put back when it is not.
void QtPreferences::save() {
    const QString path = settings_.fileName();
    const QByteArray file = QFile::encodeName(path);
    const QByteArray previous = QFile::encodeName(path + QStringLiteral(".previous"));
    ::unlink(previous.constData());
    const bool kept = ::link(file.constData(), previous.constData()) == 0;
    if (!kept && (errno == ENOSPC || errno == EDQUOT)) {
        // Not even a name fits: nothing is written, and what changed stays pending for the next write.
        failed(QStringLiteral("no room to keep the file before"));
        return;
    }
    // Without a file before (the first run), or on a file system without hard links, it is written
    // as the settings class writes it.
    settings_.sync();
    const bool whole = settings_.status() == QSettings::NoError && readsBack();
    // The file before goes back in place; when the write never replaced it, both names are the same
    // file and the rename does nothing, so the second name is removed in any case.
    if (kept && !whole) ::rename(previous.constData(), file.constData());
    if (kept) ::unlink(previous.constData());
    if (!whole) failed(kept ? QStringLiteral("the file before is kept") : QStringLiteral("it may be cut short"));
}

// Whether the file on disk holds every value this object holds. It is read through a second name
// of its own, since the settings class shares one cache per file name within the process.
bool QtPreferences::readsBack() const {
    static int checks = 0;
    const QString check = settings_.fileName() + QStringLiteral(".check%1-%2").arg(::getpid()).arg(++checks);
    QFile::remove(check);
    if (::link(QFile::encodeName(settings_.fileName()).constData(), QFile::encodeName(check).constData()) != 0) return false;
    bool same = true;
    {
        QSettings disk(check, QSettings::IniFormat);
        const QStringList keys = settings_.allKeys();
        same = disk.status() == QSettings::NoError && disk.allKeys().size() == keys.size();
        for (qsizetype i = 0; same && i < keys.size(); ++i)
            same = disk.value(keys[i]).toString() == settings_.value(keys[i]).toString();
    }
    QFile::remove(check);
    return same;
}

void QtPreferences::failed(const QString& what) {
    const QString folder = QFileInfo(settings_.fileName()).absolutePath();
    struct statvfs fs {};
    const bool full =
        ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && qint64(fs.f_bavail) * qint64(fs.f_frsize) < kRoomBytes;
    if (log_)
        log_->warning(lcStore(),
                      QStringLiteral("could not write the settings file %1: %2%3")
                          .arg(settings_.fileName(), what, full ? QStringLiteral("; the device has no room") : QString()));
    if (full && noRoom_) noRoom_();
}

int QtPreferences::getInt(const QString& key, int fallback) const {
    bool ok = false;
    const int v = value(key).toInt(&ok);
    return ok ? v : fallback;
}

// A value the file already holds is not written again: each write takes the file's lock and waits
// for the disk (start-up applies the language, the same every time).
void QtPreferences::setInt(const QString& key, int value) {
    if (contains(key)) {
        bool ok = false;
        const QVariant now = this->value(key);
        if (now.toInt(&ok) == value && ok && now.toString() == QString::number(value)) return;
    }
    set(key, value);
}

// A text with commas that a person wrote into the file without quotes reads as a list in the file's
// format (window/geometry's "x,y,w,h"): it is still that text.
QString QtPreferences::getString(const QString& key) const {
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
}

void QtPreferences::setString(const QString& key, const QString& value) {
    if (contains(key)) {
        const QVariant now = this->value(key);
        if (now.typeId() == QMetaType::QString && now.toString() == value) return;
    }
    set(key, value);
}

bool QtPreferences::has(const QString& key) const { return contains(key); }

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

void FileLog::append(const QLoggingCategory& category, QtMsgType level, const QString& line) {
    // Only the start of a long line is converted at all.
    QString head = line.left(kMaxLineBytes);
    if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    QByteArray bytes = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' + category.categoryName() +
                       ' ' + levelName(level) + ' ' + head.toUtf8();
    if (bytes.size() > kMaxLineBytes || head.size() < line.size()) {
        qsizetype cut = std::min<qsizetype>(bytes.size(), kMaxLineBytes);
        while (cut > 0 && cut < bytes.size() && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.truncate(cut);
        bytes += "... (cut; the line had " + QByteArray::number(line.size()) + " characters)";
    }
    bytes += '\n';
    if (file_.isOpen()) {
        if (file_.size() > 0 && file_.size() + bytes.size() > maxFileBytes_) rotate();
        file_.write(bytes);
        file_.flush();
    }
    if (echo_) std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void FileLog::write(const QLoggingCategory& category, QtMsgType level, const QString& line) { append(category, level, line); }

void FileLog::writeHttp(const QString& division, const QString& text) {
    append(lcHttp(), QtInfoMsg, QLatin1Char('[') + division + QStringLiteral("] ") + text);
}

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
    if (recordOnly_) {
        opened_ << url;
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

void QtDevice::quit() { QCoreApplication::quit(); }

}  // namespace md
