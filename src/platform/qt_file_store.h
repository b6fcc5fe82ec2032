#pragma once
// IFileStore over one folder of the file system (the app's cache location); files are written
// through QSaveFile and readable by the user only.
#include "platform/file_store.h"

namespace md {

class QtFileStore final : public IFileStore {
public:
    explicit QtFileStore(QString folder);
    std::optional<QByteArray> read(const QString& name) const override;
    bool write(const QString& name, const QByteArray& bytes) override;
    void remove(const QString& name) override;
    QStringList names() const override;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace md
