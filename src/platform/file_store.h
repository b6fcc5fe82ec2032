#pragma once
// Small files the app keeps for itself on the device (lists for offline use), under one folder.
// A name is the app's own: letters, digits, '-', '_' and '.', not starting with '.', at most 100
// characters; any other name is refused, so no text from outside can become a path.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace md {

// What a write came to. `detail` says what failed, for the debug log (the step and the system's
// message); it never holds the file's content.
struct FileWrite {
    enum class Outcome { Written, Refused, NoRoom, Failed };
    Outcome outcome = Outcome::Written;
    QString detail;
    bool ok() const { return outcome == Outcome::Written; }
};

// What a read found: nothing (the file is absent), the file's bytes, or a file that is there but
// cannot be read (not a regular file of the user's, a link, too large, an I/O error).
struct FileRead {
    enum class Outcome { Absent, Read, Unreadable };
    Outcome outcome = Outcome::Absent;
    QByteArray bytes;
    QString detail;
};

class IFileStore {
public:
    virtual ~IFileStore() = default;
    virtual FileRead readFile(const QString& name) const = 0;
    // Replaces the file whole: on any failure the file before stays as it was.
    virtual FileWrite write(const QString& name, const QByteArray& bytes) = 0;
    // The same, but the store may do it later, on a thread of its own, so the caller does not wait
    // for the disk: reads see the new bytes at once, writes of one store reach the disk in the order
    // given, and `done` hears what the write came to on the calling thread (from its event loop when
    // the write was not done at once). Here: written at once.
    virtual void writeLater(const QString& name, QByteArray bytes, std::function<void(const FileWrite&)> done) {
        const FileWrite w = write(name, bytes);
        if (done) done(w);
    }
    virtual void remove(const QString& name) = 0;
    // Moves the file out of the way as "<name>.bad", replacing an earlier one, so at most one copy
    // is set aside per name; a link in the file's place is removed instead (never what it points to).
    virtual FileWrite setAside(const QString& name) = 0;
    virtual QStringList names() const = 0;  // the files kept, in no particular order

    // The bytes of a file that could be read; none when absent, unreadable or refused.
    std::optional<QByteArray> read(const QString& name) const {
        FileRead r = readFile(name);
        if (r.outcome != FileRead::Outcome::Read) return std::nullopt;
        return std::move(r.bytes);
    }

    static QString asideName(const QString& name) { return name + QStringLiteral(".bad"); }

    static bool validName(const QString& name) {
        if (name.isEmpty() || name.size() > 100 || name.startsWith(QLatin1Char('.'))) return false;
        for (const QChar c : name) {
            const ushort u = c.unicode();
            const bool ok =
                (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.';
            if (!ok) return false;
        }
        return true;
    }
};

}  // namespace md
