/*
 * Keeps an in-memory hash in front of asynchronous keystore jobs. load() blocks on a nested event
 * loop for one key after another, read() looks only in the hash, and write() fills the hash first
 * and lets its job finish later. An error or time-out turns the store off for the object's
 * lifetime, and later writes are dropped; a missing entry does not.
 */
#include "platform/keychain_store.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace md {

KeychainStore::KeychainStore(QString service, ILog& log) : service_(std::move(service)), log_(log) {}

void KeychainStore::unavailable(const QString& why) {
    available_ = false;
    if (reported_) return;
    reported_ = true;
    log_.debug(QStringLiteral("Secure credential store unavailable, the password will not be remembered: ") + why);
}

void KeychainStore::load(const QStringList& keys) {
    for (const QString& key : keys) {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QEventLoop loop;
        bool done = false;
        // The loop is the context object, so an answer after the time-out finds the connection
        // gone and cannot touch the dead locals captured by reference.
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
            done = true;
            if (j->error() == QKeychain::NoError) values_[key] = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
            else if (j->error() != QKeychain::EntryNotFound) unavailable(j->errorString());
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        job->start();
        // If the job finished inside start(), its quit() came too early to end a later exec(),
        // which would then wait out the five seconds.
        if (!done) loop.exec();
        if (!done) unavailable(QStringLiteral("no answer from the keystore"));
        // One failure ends the whole load, so a silent keystore costs one wait, not one per key.
        if (!available_) return;
    }
}

QString KeychainStore::read(const QString& key) const { return values_.value(key); }

void KeychainStore::write(const QString& key, const QString& value) {
    if (!available_) {
        unavailable(QStringLiteral("earlier failure"));
        return;
    }
    values_[key] = value;
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    ++pending_;
    QObject::connect(job, &QKeychain::Job::finished, [this, key](QKeychain::Job* j) {
        --pending_;
        if (j->error() == QKeychain::NoError) return;
        // Not stored: forget it here as well, so nothing claims to be remembered.
        values_.remove(key);
        unavailable(j->errorString());
    });
    job->start();
}

}  // namespace md
