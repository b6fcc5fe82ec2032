/*
 * Stands in for the file store and the notification service with public members that a test sets
 * and inspects. The store can fail reads by name, or writes and set-asides as a whole; the
 * notification fake records what is shown and closed, and tap() plays the user's tap.
 */
#pragma once
// In-memory fakes of the file store and of the notification service.
#include "platform/file_store.h"
#include "platform/notifications.h"

#include <QSet>
#include <QStringList>
#include <map>
#include <vector>

namespace md {

class FakeFileStore final : public IFileStore {
public:
    FileRead readFile(const QString& name) const override {
        // Checked before the map, so a name marked unreadable fails even when files holds its
        // bytes.
        if (!validName(name) || unreadable.contains(name))
            return {FileRead::Outcome::Unreadable, {}, name + QStringLiteral(": unreadable")};
        auto it = files.find(name);
        if (it == files.end()) return {};
        return {FileRead::Outcome::Read, it->second, {}};
    }
    FileWrite write(const QString& name, const QByteArray& bytes) override {
        if (!validName(name)) return {FileWrite::Outcome::Refused, QStringLiteral("refused")};
        // A failed write leaves the earlier bytes and the unreadable mark as they were; a
        // successful one, below, makes the name readable again.
        if (failWith != FileWrite::Outcome::Written) return {failWith, name + QStringLiteral(": could not write")};
        files[name] = bytes;
        unreadable.remove(name);
        return {};
    }
    void remove(const QString& name) override {
        files.erase(name);
        unreadable.remove(name);
    }
    FileWrite setAside(const QString& name) override {
        if (failWith != FileWrite::Outcome::Written) return {failWith, name + QStringLiteral(": could not set aside")};
        auto it = files.find(name);
        // Only files counts here: a name present in unreadable alone is absent, so a test of
        // setting a damaged file aside must add it to both.
        if (it == files.end()) return {FileWrite::Outcome::Failed, name + QStringLiteral(": absent")};
        // An earlier copy under the same aside name is overwritten.
        files[asideName(name)] = it->second;
        files.erase(name);
        unreadable.remove(name);
        return {};
    }
    QStringList names() const override {
        QStringList out;
        for (const auto& [n, b] : files) out << n;
        return out;
    }
    // Every kept byte, for searching.
    QByteArray all() const {
        // Contents are joined without a separator, so a search can also match across the border of
        // two files.
        QByteArray out;
        for (const auto& [n, b] : files) out += b;
        return out;
    }
    std::map<QString, QByteArray> files;
    QSet<QString> unreadable;                                   // there, but reads fail
    FileWrite::Outcome failWith = FileWrite::Outcome::Written;  // what every write and set-aside comes to
};

class FakeNotifications final : public INotifications {
public:
    struct Shown {
        QString key, title, body;
    };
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
