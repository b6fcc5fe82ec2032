#pragma once
// The secure credential store over the platform keystore (QtKeychain). The keys asked for are read
// once, in the background (a session-bus round trip, and on Linux libsecret and GLib's own bus
// threads, none of which the first frame needs); reads stay synchronous and answer from that copy,
// and what waits for it asks whenLoaded. Writes go to the keystore and to the loaded copy.
#include "platform/log.h"
#include "platform/preferences.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

namespace md {

class KeychainStore : public ISecureStore {
public:
    KeychainStore(QString service, ILog& log);
    ~KeychainStore() override;
    // Names the keys to read; nothing is asked of the keystore until startLoading(). Until the read
    // has ended, whenLoaded holds its callbacks.
    void loadLater(const QStringList& keys);
    // Starts the read asked for by loadLater (once; nothing without it). Each key is given 5 s; the
    // store is marked unavailable when the keystore cannot answer.
    void startLoading();
    bool loading() const { return loading_; }
    QString read(const QString& key) const override;
    void write(const QString& key, const QString& value) override;
    bool available() const override { return available_; }
    void whenLoaded(std::function<void()> then) override;
    int pendingWrites() const { return pending_; }

private:
    void readNext();
    void loaded();
    void unavailable(const QString& why);
    QString service_;
    ILog& log_;
    QHash<QString, QString> values_;
    QStringList toRead_;
    std::vector<std::function<void()>> waiting_;
    QObject jobs_;  // the parent of the read's time limit, so that none outlives the store
    bool loading_ = false;
    bool started_ = false;
    bool available_ = true;
    bool reported_ = false;
    int pending_ = 0;
};

}  // namespace md
