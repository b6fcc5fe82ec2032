#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <cstdio>

namespace md {

QtPreferences::QtPreferences(const QString& file) : settings_(file, QSettings::IniFormat) {}

int QtPreferences::getInt(const QString& key, int fallback) const {
    bool ok = false;
    const int v = settings_.value(key).toInt(&ok);
    return ok ? v : fallback;
}

void QtPreferences::setInt(const QString& key, int value) {
    settings_.setValue(key, value);
    settings_.sync();
}

QString QtPreferences::getString(const QString& key) const { return settings_.value(key).toString(); }

void QtPreferences::setString(const QString& key, const QString& value) {
    settings_.setValue(key, value);
    settings_.sync();
}

bool QtPreferences::has(const QString& key) const { return settings_.contains(key); }

FileLog::FileLog(const QString& path, bool echo) : file_(path), echo_(echo) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    file_.open(QIODevice::Append | QIODevice::Text);
}

void FileLog::write(const QString& line) {
    const QByteArray bytes =
        (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8();
    if (file_.isOpen()) {
        file_.write(bytes);
        file_.flush();
    }
    if (echo_) std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void FileLog::debug(const QString& line) { write(line); }

void FileLog::http(const QString& division, const QString& text) { write(QLatin1Char('[') + division + QStringLiteral("] ") + text); }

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
        auto it = timers_.find(id);
        if (it == timers_.end()) return;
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
    opened_ << url;
    if (!recordOnly_) QDesktopServices::openUrl(QUrl(url));
}

void QtDevice::quit() { QCoreApplication::quit(); }

}  // namespace md
