/*
 * Stores whole files by name in a single folder. Each method that takes a name checks it with
 * validName() before touching the disk, and names() filters by the same test, so stray files are
 * not listed. Failures come back as nullopt or false, while remove() reports nothing.
 */
#include "platform/qt_file_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace md {

namespace {
// A kept file is never larger than this; a bigger one is not the app's and is not read.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
}  // namespace

QtFileStore::QtFileStore(QString folder) : folder_(std::move(folder)) {}

std::optional<QByteArray> QtFileStore::read(const QString& name) const {
    if (!validName(name)) return std::nullopt;
    QFile f(folder_ + QLatin1Char('/') + name);
    // Exactly 8388608 bytes still passes; one more gives nullopt. An empty file gives an empty
    // array, not nullopt.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes) return std::nullopt;
    return f.readAll();
}

bool QtFileStore::write(const QString& name, const QByteArray& bytes) {
    if (!validName(name) || bytes.size() > kMaxFileBytes) return false;
    if (!QDir().mkpath(folder_)) return false;
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Bytes go to a temporary file that replaces the target only in commit(), so a failed write
    // leaves the previous content in place.
    QSaveFile f(folder_ + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void QtFileStore::remove(const QString& name) {
    if (!validName(name)) return;
    QFile::remove(folder_ + QLatin1Char('/') + name);
}

QStringList QtFileStore::names() const {
    QStringList out;
    for (const QString& n : QDir(folder_).entryList(QDir::Files | QDir::NoDotAndDotDot))
        if (validName(n)) out << n;
    return out;
}

}  // namespace md
