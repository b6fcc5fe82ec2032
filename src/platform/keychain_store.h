#pragma once
// The secure credential store over the platform keystore (QtKeychain). Values are loaded once at
// start-up so that reads stay synchronous; writes go to the keystore and to the loaded copy.
#include "platform/log.h"
#include "platform/preferences.h"

#include <QHash>
#include <QStringList>

namespace md {

class KeychainStore : public ISecureStore {
public:
    KeychainStore(QString service, ILog& log);
    // Loads the given keys, waiting for the keystore; marks the store unavailable when it cannot answer.
    void load(const QStringList& keys);
    QString read(const QString& key) const override;
    void write(const QString& key, const QString& value) override;
    bool available() const override { return available_; }
    int pendingWrites() const { return pending_; }

private:
    void unavailable(const QString& why);
    QString service_;
    ILog& log_;
    QHash<QString, QString> values_;
    bool available_ = true;
    bool reported_ = false;
    int pending_ = 0;
};

}  // namespace md
