#pragma once
// IFileStore over one folder of the file system (the app's cache location), the user's alone: a
// real folder (not a link) owned by the user and closed to everyone else, checked at start and at
// every use. Files are opened without following links; only regular files of the user's are read.
// A write goes to a new temporary file in the folder (created exclusively, mode 0600), checks every
// write, the sync to disk and the close, and only then renames it over the file; on any failure
// the temporary file is removed and the file before stays. A link found in a file's place is
// removed (never its target) and a fresh file written; nothing but the store's own files and
// folder ever has its mode changed.
//
// With writeInBackground(), writeLater() hands the write to a thread of the store's own, which
// writes one file after another in the order they were handed over; until then, and for write(),
// the caller waits for the disk. A file handed over is read back as handed over until it is on the
// disk; write(), remove(), setAside() and names() wait for the writes handed over before them. The
// store waits for them too when it goes (a write never stops halfway: the file before stays until
// the new one is whole on the disk).
#include "platform/file_store.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace md {

class ILog;

class QtFileStore final : public IFileStore {
public:
    // Checks the folder (creating it when absent) and removes the temporary files a run that
    // stopped halfway through a write left behind; what it finds wrong goes to `log`.
    QtFileStore(QString folder, ILog& log);
    ~QtFileStore() override;
    QtFileStore(const QtFileStore&) = delete;
    QtFileStore& operator=(const QtFileStore&) = delete;
    FileRead readFile(const QString& name) const override;
    FileWrite write(const QString& name, const QByteArray& bytes) override;
    void writeLater(const QString& name, QByteArray bytes, std::function<void(const FileWrite&)> done) override;
    void remove(const QString& name) override;
    FileWrite setAside(const QString& name) override;
    QStringList names() const override;
    const QString& folder() const { return folder_; }
    // Whether the folder passed its check at start.
    bool usable() const { return usable_; }

    // From now on writeLater() writes on the store's own thread; called on the thread that owns the
    // store (its event loop hears what each write came to).
    void writeInBackground() { background_ = true; }
    // Waits until every write handed over is on the disk (or failed), then tells each one's `done`
    // that had not heard yet: before a quit.
    void finishWrites();

    // The steps of a write; a test makes one of them fail with an error number (ENOSPC, EIO) to see
    // what a full or failing disk does.
    enum class Step { Create, Write, Sync, Close, Rename };
    void failStep(Step step, int error) { fault_ = {step, error}; }

private:
    struct Folder;
    using Fault = std::optional<std::pair<Step, int>>;
    struct Job {
        QString name;
        QByteArray bytes;
        std::function<void(const FileWrite&)> done;
        Fault fault;
    };
    // What went wrong that is not the write's outcome (a mode closed again, a link replaced), for
    // the log; collected on the writing thread, logged on the store's.
    using Notes = QStringList;
    Folder openFolder(bool create, Notes* notes = nullptr) const;
    FileWrite writeFile(const QString& name, const QByteArray& bytes, const Fault& fault, Notes* notes) const;
    void note(Notes* notes, const QString& line) const;
    void removeLeftovers();
    void waitForWrites() const;
    void writeJobs();

    QString folder_;
    ILog& log_;
    bool usable_ = false;
    Fault fault_;

    bool background_ = false;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> jobs_;  // handed over, not yet begun
    // The newest bytes handed over for each name, and how many of its writes are still out.
    std::map<QString, std::pair<QByteArray, int>> handedOver_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
    std::unique_ptr<QObject> owner_;  // lives on the store's thread: each write's `done` is called there
};

}  // namespace md
