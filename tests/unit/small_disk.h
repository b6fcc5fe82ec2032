#pragma once
// A real full disk for a test: a small memory-backed file system mounted on a folder, then filled
// up. Needs the right to mount one (root on a desktop or in CI); `mounted()` says whether it could.
#include <sys/mount.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>

namespace md::test {

class SmallDisk {
public:
    explicit SmallDisk(const QString& at) : at_(at) {
        mounted_ = ::mount("tmpfs", QFile::encodeName(at_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(at_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // Takes the room that is left but `leave` bytes (a full disk still has a little room, and what
    // fails then is the write that needs more).
    void fill(qint64 leave = 0) const {
        QFile f(at_ + QStringLiteral("/filler"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(1024, 'x');
        while (f.write(block) > 0) {
        }
        const QByteArray byte(1, 'x');
        while (f.write(byte) > 0) {
        }
        f.resize(std::max<qint64>(0, f.size() - leave));
    }

private:
    QString at_;
    bool mounted_ = false;
};

}  // namespace md::test
