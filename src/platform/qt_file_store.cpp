/*
 * Keeps named files in one private folder, working through a descriptor of the checked folder
 * instead of full paths. A write fills a temporary file, syncs it and renames it over the target,
 * so a reader finds the old bytes or the new ones. With background_ set, writeLater queues jobs
 * for one writer thread, whose outcomes are posted back to owner_; until then readFile answers
 * from handedOver_, while write, remove, setAside and names first wait for the queue. mutex_
 * guards the queue and its flags, and changed_ signals both new and finished work.
 */
#include "platform/qt_file_store.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace md {

namespace {
// A kept file is never larger than this; a bigger one is not the app's and is not read.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray encoded(const QString& name) { return QFile::encodeName(name); }

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    // The source is emptied before reset runs, so moving an object onto itself keeps its
    // descriptor open.
    Fd& operator=(Fd&& o) noexcept {
        reset(std::exchange(o.fd_, -1));
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now; the close's own error number, 0 when it succeeded.
    int close() {
        // The descriptor is given up before the close, so the destructor cannot close the same
        // number again, even after an error.
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int fd_;
};

// The names in a folder, "." and ".." left out.
QStringList entriesOf(int folder) {
    QStringList out;
    // closedir also closes the descriptor it was given, so a duplicate is used and the caller's
    // stays open. The two share one read position, hence the rewind below.
    const int fd = ::dup(folder);
    if (fd < 0) return out;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return out;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        const QString n = QFile::decodeName(e->d_name);
        if (n != QLatin1String(".") && n != QLatin1String("..")) out << n;
    }
    ::closedir(dir);
    return out;
}

FileWrite failure(const QString& name, const char* step, int error) {
    // A full disk and a used-up quota both count as NoRoom; other errors are Failed.
    const bool full = error == ENOSPC || error == EDQUOT;
    return {full ? FileWrite::Outcome::NoRoom : FileWrite::Outcome::Failed,
            QStringLiteral("%1: could not %2: %3").arg(name, QLatin1String(step), systemError(error))};
}
}  // namespace

// The folder, opened without following a link, once it passed the check; or why it cannot be used.
struct QtFileStore::Folder {
    Fd fd;
    bool absent = false;
    QString problem;
};

// owner_ is created on the constructing thread, so the outcomes posted to it run there. The folder
// opened here is closed again at the end; later operations open and check it anew.
QtFileStore::QtFileStore(QString folder, ILog& log) : folder_(std::move(folder)), log_(log), owner_(std::make_unique<QObject>()) {
    const Folder f = openFolder(true);
    usable_ = bool(f.fd);
    if (!usable_) {
        log_.warning(lcStore(), QStringLiteral("offline folder %1: %2; nothing is kept on the device").arg(folder_, f.problem));
        return;
    }
    removeLeftovers();
}

// Outcomes are delivered while the store is still whole, and only then is the writer told to stop
// and joined.
QtFileStore::~QtFileStore() {
    finishWrites();
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void QtFileStore::note(Notes* notes, const QString& line) const {
    // The writer thread passes a list, which is logged later on the store's thread; callers
    // without one log directly.
    if (notes) notes->append(line);
    else log_.warning(lcStore(), line);
}

QtFileStore::Folder QtFileStore::openFolder(bool create, Notes* notes) const {
    Folder f;
    const QByteArray path = encoded(folder_);
    if (create) {
        // The folders above may be links (a home's cache folder often is); the store's own is not.
        QDir().mkpath(QFileInfo(folder_).absolutePath());
        // An existing folder is fine here, since the checks below decide whether it can be used.
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            f.problem = QStringLiteral("could not create it: %1").arg(systemError(errno));
            return f;
        }
    }
    // What follows examines this descriptor and not the path, so the folder checked is the folder
    // used even if the path is replaced meanwhile.
    Fd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        const int e = errno;
        // Kept apart from the other errors so that readFile can treat a missing folder like a
        // missing file, not an unreadable one.
        f.absent = e == ENOENT;
        f.problem = e == ELOOP || e == ENOTDIR ? QStringLiteral("a link or a file, not a folder of its own")
                                               : QStringLiteral("could not open it: %1").arg(systemError(e));
        return f;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        f.problem = QStringLiteral("could not look at it: %1").arg(systemError(errno));
        return f;
    }
    if (st.st_uid != ::geteuid()) {
        f.problem = QStringLiteral("it belongs to another user");
        return f;
    }
    // Tests the group and other bits: 0755 leaves 055 and is tightened, 0700 leaves 0 and passes.
    if ((st.st_mode & 077) != 0) {
        // The store's own folder, opened to others: closed again.
        if (::fchmod(fd.get(), 0700) != 0) {
            f.problem = QStringLiteral("it is open to other users and could not be closed: %1").arg(systemError(errno));
            return f;
        }
        note(notes, QStringLiteral("offline folder %1 was open to other users (mode %2); now 0700")
                        .arg(folder_, QString::number(st.st_mode & 0777, 8)));
    }
    f.fd = std::move(fd);
    return f;
}

// A temporary file stays behind when the process ends between creating and renaming it. This runs
// from the constructor, before the store's writer thread exists, so it cannot take a file that
// thread is filling.
void QtFileStore::removeLeftovers() {
    const Folder f = openFolder(false);
    if (!f.fd) return;
    for (const QString& n : entriesOf(f.fd.get()))
        if (n.startsWith(QLatin1Char('.')) && n.endsWith(QStringLiteral(".tmp")))
            ::unlinkat(f.fd.get(), encoded(n).constData(), 0);
}

FileRead QtFileStore::readFile(const QString& name) const {
    using O = FileRead::Outcome;
    if (!validName(name)) return {O::Unreadable, {}, QStringLiteral("not a name of the store's")};
    {
        // A file handed over to be written reads as it will be.
        std::lock_guard lock(mutex_);
        if (auto it = handedOver_.find(name); it != handedOver_.end()) return {O::Read, it->second.first, {}};
    }
    const Folder f = openFolder(false);
    if (!f.fd) return f.absent ? FileRead{} : FileRead{O::Unreadable, {}, f.problem};
    // O_NONBLOCK keeps the open from hanging on a named pipe; the regular-file check below then
    // turns such an entry away.
    Fd fd(::openat(f.fd.get(), encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        const int e = errno;
        if (e == ENOENT) return {};
        return {O::Unreadable,
                {},
                e == ELOOP ? name + QStringLiteral(": a link, not a file of the store's")
                           : name + QStringLiteral(": could not open: ") + systemError(e)};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {O::Unreadable, {}, name + QStringLiteral(": could not look at it: ") + systemError(errno)};
    if (!S_ISREG(st.st_mode)) return {O::Unreadable, {}, name + QStringLiteral(": not a regular file")};
    if (st.st_uid != ::geteuid()) return {O::Unreadable, {}, name + QStringLiteral(": belongs to another user")};
    if (st.st_size > kMaxFileBytes) return {O::Unreadable, {}, name + QStringLiteral(": larger than a kept file can be")};
    // The reported size is only a first guess, as the file may change while it is read. For 10
    // bytes the first read fills the buffer, it grows to 4106, the next read returns 0 and the
    // result is cut back to 10. At the size limit the loop stops without growing further.
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() >= kMaxFileBytes) break;
            bytes.resize(std::min<qsizetype>(kMaxFileBytes, bytes.size() + 4096));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        // A signal interrupted the call before any byte came; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {O::Unreadable, {}, name + QStringLiteral(": could not read: ") + systemError(errno)};
        if (n == 0) break;
        got += n;
    }
    bytes.truncate(got);
    return {O::Read, std::move(bytes), {}};
}

FileWrite QtFileStore::write(const QString& name, const QByteArray& bytes) {
    // Queued writes go first, so an older one for the same name cannot land on top of this one.
    waitForWrites();
    return writeFile(name, bytes, fault_, nullptr);
}

// Runs on the caller's thread or on the writer's, so it leaves the queue state alone and takes the
// fault and the notes as arguments.
FileWrite QtFileStore::writeFile(const QString& name, const QByteArray& bytes, const Fault& faultAt, Notes* notes) const {
    using O = FileWrite::Outcome;
    if (!validName(name) || bytes.size() > kMaxFileBytes) return {O::Refused, QStringLiteral("not a file the store keeps")};
    const Folder f = openFolder(true, notes);
    // Gives the error number set for this step, or 0. A non-zero number stands in for the result
    // of the system call, which is then skipped.
    auto fault = [&faultAt](Step step) { return faultAt && faultAt->first == step ? faultAt->second : 0; };
    if (!f.fd) return {O::Failed, QStringLiteral("offline folder: ") + f.problem};
    const int dir = f.fd.get();
    const QByteArray target = encoded(name);

    struct stat st {};
    if (::fstatat(dir, target.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // The rename below replaces a link itself, never what it points to.
        if (S_ISLNK(st.st_mode)) note(notes, name + QStringLiteral(": a link was in the file's place; it is replaced by a file"));
        else if (!S_ISREG(st.st_mode)) return {O::Failed, name + QStringLiteral(": not a regular file; left as it is")};
    }

    // The name carries 16 hex digits, zero-padded: a random 999 for "a" gives
    // ".a.00000000000003e7.tmp". It lies in the target's own folder, so the rename stays within
    // one directory, and its dot and ending are what removeLeftovers looks for.
    const QByteArray temp =
        encoded(QStringLiteral(".%1.%2.tmp").arg(name).arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    int error = fault(Step::Create);
    // O_EXCL makes the open fail if the name is already taken, instead of writing into an existing
    // file.
    Fd fd(error ? -1 : ::openat(dir, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return failure(name, "create a temporary file", error ? error : errno);

    // The error number is passed by value because the close and the unlink may change errno.
    // Closing again after the Close step does nothing, as the descriptor is already given up.
    auto discard = [&](const char* step, int e) {
        fd.close();
        ::unlinkat(dir, temp.constData(), 0);
        return failure(name, step, e);
    };
    // A write may take fewer bytes than offered, so the loop continues from what was taken. Empty
    // input skips it and produces an empty file.
    for (qsizetype done = 0; done < bytes.size();) {
        error = fault(Step::Write);
        const ssize_t n = error ? -1 : ::write(fd.get(), bytes.constData() + done, size_t(bytes.size() - done));
        // A set fault makes no system call, so errno is stale then; without the !error test an old
        // EINTR could repeat the loop forever.
        if (n < 0 && !error && errno == EINTR) continue;
        if (n < 0) return discard("write", error ? error : errno);
        done += n;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file with missing content.
    error = fault(Step::Sync);
    if (error || ::fsync(fd.get()) != 0) return discard("sync to the disk", error ? error : errno);
    error = fault(Step::Close);
    // A close can still report a failed write, so its result is checked while the old file is in
    // place.
    if (!error) error = fd.close();
    if (error) return discard("close", error);
    error = fault(Step::Rename);
    if (error || ::renameat(dir, temp.constData(), dir, target.constData()) != 0)
        return discard("replace the file", error ? error : errno);
    return {};
}

void QtFileStore::writeLater(const QString& name, QByteArray bytes, std::function<void(const FileWrite&)> done) {
    // Without the background thread the write happens here, and done runs before this call
    // returns.
    if (!background_) {
        const FileWrite w = write(name, bytes);
        if (done) done(w);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A name the store refuses is not read back either; its write is refused in turn.
        if (validName(name) && bytes.size() <= kMaxFileBytes) {
            // Holds the newest bytes and the number of writes still out. Two queued writes of one
            // name give a count of 2 and the second's bytes; after the first is written the count
            // is 1 and reads still get the second's.
            auto& [newest, out] = handedOver_[name];
            newest = bytes;
            ++out;
        }
        // The fault is copied with the job, so the writer thread does not read the member.
        jobs_.push_back({name, std::move(bytes), std::move(done), fault_});
        // The thread starts with the first job and then serves the later ones until the store is
        // destroyed.
        if (!writer_.joinable()) writer_ = std::thread([this] { writeJobs(); });
    }
    changed_.notify_all();
}

// The store's writing thread: one write after another, each outcome handed to the store's thread.
void QtFileStore::writeJobs() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue gets past the wait only when stopping, so jobs still queued are written
        // before the thread ends.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released; otherwise waitForWrites would see an empty queue while
        // this job is still being written.
        writing_ = true;
        lock.unlock();
        Notes notes;
        const FileWrite w = writeFile(job.name, job.bytes, job.fault, &notes);
        lock.lock();
        // The count drops after a failed write too, and once it is 0 reads go back to what is on
        // the disk.
        if (auto it = handedOver_.find(job.name); it != handedOver_.end() && --it->second.second == 0) handedOver_.erase(it);
        writing_ = false;
        // Posted while the lock is held, so once waitForWrites returns, the outcomes of the
        // finished jobs are already waiting at owner_.
        QMetaObject::invokeMethod(
            owner_.get(),
            [this, w, notes = std::move(notes), done = std::move(job.done)] {
                for (const QString& line : notes) log_.warning(lcStore(), line);
                if (done) done(w);
            },
            Qt::QueuedConnection);
        changed_.notify_all();
    }
}

// Waits for the files only; the done callbacks may still be undelivered when it returns.
void QtFileStore::waitForWrites() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

void QtFileStore::finishWrites() {
    waitForWrites();
    // Delivers the posted outcomes now instead of at the next turn of the event loop. It has to be
    // called on owner_'s thread.
    QCoreApplication::sendPostedEvents(owner_.get(), QEvent::MetaCall);
}

void QtFileStore::remove(const QString& name) {
    if (!validName(name)) return;
    // Without the wait, a write still queued would bring the file back after its removal.
    waitForWrites();
    const Folder f = openFolder(false);
    if (f.fd) ::unlinkat(f.fd.get(), encoded(name).constData(), 0);
}

FileWrite QtFileStore::setAside(const QString& name) {
    using O = FileWrite::Outcome;
    const QString aside = asideName(name);
    if (!validName(name) || !validName(aside)) return {O::Refused, QStringLiteral("not a file the store keeps")};
    // The file moved must be the last one handed over, so queued writes are finished first.
    waitForWrites();
    const Folder f = openFolder(false);
    if (!f.fd) return {O::Failed, QStringLiteral("offline folder: ") + f.problem};
    const QByteArray from = encoded(name), to = encoded(aside);
    struct stat st {};
    // A link holds nothing of the store's: it goes, and what it points to stays as it is.
    if (::fstatat(f.fd.get(), from.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        if (::unlinkat(f.fd.get(), from.constData(), 0) != 0) return failure(name, "remove the link in its place", errno);
        log_.warning(lcStore(), name + QStringLiteral(": a link was in the file's place; removed"));
        return {};
    }
    // One copy set aside at most: an earlier one goes (a folder in its place stays, and the move fails).
    if (::fstatat(f.fd.get(), to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
        ::unlinkat(f.fd.get(), to.constData(), 0);
    if (::renameat(f.fd.get(), from.constData(), f.fd.get(), to.constData()) != 0)
        return failure(name, "set the file aside", errno);
    return {};
}

QStringList QtFileStore::names() const {
    // Files still queued are written first, so they can be listed. The names come in the folder's
    // own order, unsorted.
    waitForWrites();
    QStringList out;
    const Folder f = openFolder(false);
    if (!f.fd) return out;
    for (const QString& n : entriesOf(f.fd.get()))
        if (validName(n)) out << n;
    return out;
}

}  // namespace md
