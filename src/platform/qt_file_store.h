#pragma once
// IFileStore over one folder of the file system (the app's cache location), the user's alone: a
// real folder (not a link) owned by the user and closed to everyone else, checked at start and at
// every use. Files are opened without following links; only regular files of the user's are read.
// A write goes to a new temporary file in the folder (created exclusively, mode 0600), checks every
// write, the sync to disk and the close, and only then renames it over the file; on any failure
// the temporary file is removed and the file before stays. A link found in a file's place is
// removed (never its target) and a fresh file written; nothing but the store's own files and
// folder ever has its mode changed.
#include "platform/file_store.h"

#include <optional>

namespace md {

class ILog;

class QtFileStore final : public IFileStore {
public:
    // Checks the folder (creating it when absent) and removes the temporary files a run that
    // stopped halfway through a write left behind; what it finds wrong goes to `log`.
    QtFileStore(QString folder, ILog& log);
    FileRead readFile(const QString& name) const override;
    FileWrite write(const QString& name, const QByteArray& bytes) override;
    void remove(const QString& name) override;
    FileWrite setAside(const QString& name) override;
    QStringList names() const override;
    const QString& folder() const { return folder_; }
    // Whether the folder passed its check at start.
    bool usable() const { return usable_; }

    // The steps of a write; a test makes one of them fail with an error number (ENOSPC, EIO) to see
    // what a full or failing disk does.
    enum class Step { Create, Write, Sync, Close, Rename };
    void failStep(Step step, int error) { fault_ = {step, error}; }

private:
    struct Folder;
    Folder openFolder(bool create) const;
    int fault(Step step) const { return fault_ && fault_->first == step ? fault_->second : 0; }
    void removeLeftovers();

    QString folder_;
    ILog& log_;
    bool usable_ = false;
    std::optional<std::pair<Step, int>> fault_;
};

}  // namespace md
