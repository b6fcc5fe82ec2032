#pragma once
// Key-value preference store, and the secure credential store.
#include <QString>
#include <functional>
#include <optional>

namespace md {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual int getInt(const QString& key, int fallback = 0) const = 0;
    virtual void setInt(const QString& key, int value) = 0;
    virtual QString getString(const QString& key) const = 0;  // empty when absent
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual bool has(const QString& key) const = 0;
    // Told at every write that failed because the device has no room left.
    virtual void onNoRoom(std::function<void()> f) = 0;
};

// Reads are answered from what was loaded (or written since), so callers stay synchronous.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;
    virtual QString read(const QString& key) const = 0;  // empty when absent or unavailable
    virtual void write(const QString& key, const QString& value) = 0;
    virtual bool available() const = 0;
    // Runs `then` once what was asked of the keystore has been read (at once when nothing is out):
    // what needs a stored value at start-up waits for it this way.
    virtual void whenLoaded(std::function<void()> then) { then(); }
};

}  // namespace md
