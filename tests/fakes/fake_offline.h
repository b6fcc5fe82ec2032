/*
 * Keeps files in a map and notification calls in lists, so a test can seed or inspect both
 * directly. The app reaches them through the platform interfaces, while the test reads the public
 * members, sets failWrites or calls tap() to play the user.
 */
#pragma once
// In-memory fakes of the file store and of the notification service.
#include "platform/file_store.h"
#include "platform/notifications.h"

#include <QStringList>
#include <map>
#include <vector>

namespace md {

class FakeFileStore final : public IFileStore {
public:
    std::optional<QByteArray> read(const QString& name) const override {
        auto it = files.find(name);
        // A bad name and a missing file look the same to the caller; a stored empty file comes
        // back as empty bytes, not nullopt.
        if (!validName(name) || it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const QString& name, const QByteArray& bytes) override {
        // A refused write leaves the earlier bytes of that name in place.
        if (!validName(name) || failWrites) return false;
        files[name] = bytes;
        return true;
    }
    void remove(const QString& name) override { files.erase(name); }
    QStringList names() const override {
        QStringList out;
        for (const auto& [n, b] : files) out << n;
        return out;
    }
    // Every kept byte, for searching.
    QByteArray all() const {
        QByteArray out;
        for (const auto& [n, b] : files) out += b;
        return out;
    }
    std::map<QString, QByteArray> files;
    bool failWrites = false;
};

class FakeNotifications final : public INotifications {
public:
    struct Shown {
        QString key, title, body;
    };
    // Showing one key twice leaves two entries, and close() removes neither.
    void show(const QString& key, const QString& title, const QString& body) override { shown.push_back({key, title, body}); }
    void close(const QString& key) override { closed << key; }
    void setOnTapped(std::function<void(const QString&)> f) override { onTapped = std::move(f); }
    void tap(const QString& key) {
        if (onTapped) onTapped(key);
    }
    std::vector<Shown> shown;
    QStringList closed;
    std::function<void(const QString&)> onTapped;
};

}  // namespace md
