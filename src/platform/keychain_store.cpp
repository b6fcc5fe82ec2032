/*
 * Reads the listed keys one at a time, each as its own QtKeychain job, into values_, from which
 * later reads are answered. loadLater sets the list and startLoading sets it going; readNext then
 * runs again from each job's ending until the list is empty or the store is marked unavailable,
 * and loaded releases the waiting callbacks. A failure other than a missing entry turns available_
 * off, nothing here turns it on again, and later writes are dropped.
 */
#include "platform/keychain_store.h"

#include <qt6keychain/keychain.h>
#include <QTimer>
#include <memory>
#include <utility>

namespace md {

KeychainStore::KeychainStore(QString service, ILog& log) : service_(std::move(service)), log_(log) {}

KeychainStore::~KeychainStore() = default;

void KeychainStore::unavailable(const QString& why) {
    available_ = false;
    // The first reason is logged; later failures pass through here silently.
    if (reported_) return;
    reported_ = true;
    log_.warning(lcStore(), QStringLiteral("Secure credential store unavailable, the password will not be remembered: ") + why);
}

void KeychainStore::loadLater(const QStringList& keys) {
    if (started_ || keys.isEmpty()) return;
    toRead_ = keys;
    loading_ = true;
}

void KeychainStore::startLoading() {
    if (!loading_ || started_) return;
    started_ = true;
    readNext();
}

void KeychainStore::readNext() {
    // One failure ends the whole read: with three keys and a time-out on the first, the other two
    // are not asked for.
    if (toRead_.isEmpty() || !available_) {
        loaded();
        return;
    }
    const QString key = toRead_.takeFirst();
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // One ending per key: the answer or the time limit, whichever comes first.
    auto ended = std::make_shared<bool>(false);
    auto* limit = new QTimer(&jobs_);
    limit->setSingleShot(true);
    // jobs_ is the context of both connections, so neither handler runs once it is destroyed with
    // the store.
    QObject::connect(limit, &QTimer::timeout, &jobs_, [this, ended, limit] {
        if (std::exchange(*ended, true)) return;
        limit->deleteLater();
        unavailable(QStringLiteral("no answer from the keystore"));
        readNext();
    });
    QObject::connect(job, &QKeychain::Job::finished, &jobs_, [this, key, ended, limit](QKeychain::Job* j) {
        if (std::exchange(*ended, true)) return;
        limit->stop();
        limit->deleteLater();
        // A value written meanwhile (a log-in while the read was out) is newer than the stored one.
        if (j->error() == QKeychain::NoError && !values_.contains(key))
            values_[key] = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
        else if (j->error() != QKeychain::NoError && j->error() != QKeychain::EntryNotFound) unavailable(j->errorString());
        readNext();
    });
    limit->start(5000);
    job->start();
}

void KeychainStore::loaded() {
    loading_ = false;
    // The list is moved out, with loading_ already off, so a callback that calls whenLoaded again
    // is answered at once and does not change the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& then : waiting) then();
}

void KeychainStore::whenLoaded(std::function<void()> then) {
    if (loading_) waiting_.push_back(std::move(then));
    else then();
}

QString KeychainStore::read(const QString& key) const { return values_.value(key); }

void KeychainStore::write(const QString& key, const QString& value) {
    if (!available_) {
        unavailable(QStringLiteral("earlier failure"));
        return;
    }
    // The copy changes before the keystore answers, so a read right after this call gives the new
    // value.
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
