#pragma once
// Remote images over HTTP, kept in a disk cache in the standard cache location.
//
// The cache is our own: entries are written with an expiry of now + the caller's cache life (in
// seconds), whatever the server's cache headers say, and read back while they are fresh. Every image
// delivered is also kept in memory for the interface, under a key derived from its address; the
// image provider made by imageProvider() serves those to QML as "image://remote/<key>".
#include "platform/image_loader.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QObject>
#include <memory>

class QQuickImageProvider;

namespace md {

class QtImageLoader : public QObject, public IImageLoader {
    Q_OBJECT
public:
    // `cacheDir`: where the disk cache lives.
    explicit QtImageLoader(const QString& cacheDir, QObject* parent = nullptr);
    ~QtImageLoader() override;

    Handle load(const QString& url, int cacheLifeSeconds, std::function<void(QImage)> done) override;
    QString source(const QString& url) const override;

    // A new provider for QQmlEngine::addImageProvider("remote", ...); the engine owns it. It may be
    // asked from QML's image thread, so the images it shares with the loader sit behind a mutex.
    QQuickImageProvider* imageProvider() const;

    static QString keyOf(const QString& url);

    // The images shown by the interface, shared with the QML provider.
    struct Shown {
        mutable QMutex mutex;
        QHash<QString, QImage> byKey;
    };

private:
    void deliver(Handle handle, const QString& url, QImage image, const std::function<void(QImage)>& done);
    bool fromCache(const QString& url, QImage& out);
    void toCache(const QString& url, const QByteArray& bytes, int cacheLifeSeconds);

    QNetworkAccessManager network_;
    QNetworkDiskCache cache_;
    std::shared_ptr<Shown> shown_;
    Handle last_ = 0;
};

}  // namespace md
