#pragma once
// Small files the app keeps for itself on the device (lists for offline use), under one folder.
// A name is the app's own: letters, digits, '-', '_' and '.', not starting with '.', at most 100
// characters; any other name is refused, so no text from outside can become a path.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace md {

class IFileStore {
public:
    virtual ~IFileStore() = default;
    virtual std::optional<QByteArray> read(const QString& name) const = 0;  // none when absent or refused
    // Replaces the file whole (never half written); false when refused or the write failed.
    virtual bool write(const QString& name, const QByteArray& bytes) = 0;
    virtual void remove(const QString& name) = 0;
    virtual QStringList names() const = 0;  // the files kept, in no particular order

    static bool validName(const QString& name) {
        if (name.isEmpty() || name.size() > 100 || name.startsWith(QLatin1Char('.'))) return false;
        for (const QChar c : name) {
            const ushort u = c.unicode();
            const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                            u == '_' || u == '.';
            if (!ok) return false;
        }
        return true;
    }
};

}  // namespace md
