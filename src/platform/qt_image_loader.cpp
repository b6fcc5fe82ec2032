/*
 * Fetches images by address, first from a disk cache and otherwise over the network, and hands
 * each to its callback and to QML. A load ends in deliver(), which files a good image under the
 * hash of its address before calling back. From then on source() gives an address that the QML
 * provider resolves from the same map. Loader and provider share that map through a shared pointer
 * and take its mutex for each access.
 */
#include "platform/qt_image_loader.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickImageProvider>
#include <QTimer>
#include <QUrl>

namespace md {

namespace {

class RemoteImageProvider : public QQuickImageProvider {
public:
    explicit RemoteImageProvider(std::shared_ptr<QtImageLoader::Shown> shown)
        : QQuickImageProvider(QQuickImageProvider::Image), shown_(std::move(shown)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QImage image;
        {
            // The lock covers only the lookup; the copy shares its pixels, so the slower scaling
            // below runs without holding up the loader.
            QMutexLocker lock(&shown_->mutex);
            image = shown_->byKey.value(id);
        }
        // The size reported is that of the stored image, before scaling: a 400x200 image asked for
        // at 100x100 reports 400x200 and comes back as 100x50.
        if (size) *size = image.size();
        if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    std::shared_ptr<QtImageLoader::Shown> shown_;
};

}  // namespace

QtImageLoader::QtImageLoader(const QString& cacheDir, QObject* parent) : QObject(parent), shown_(std::make_shared<Shown>()) {
    cache_.setCacheDirectory(cacheDir);
}

QtImageLoader::~QtImageLoader() = default;

QString QtImageLoader::keyOf(const QString& url) {
    // Hex digits alone, so the key fits into an image address whatever characters the url holds.
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString QtImageLoader::source(const QString& url) const {
    const QString key = keyOf(url);
    QMutexLocker lock(&shown_->mutex);
    return shown_->byKey.contains(key) ? QStringLiteral("image://remote/") + key : QString();
}

QQuickImageProvider* QtImageLoader::imageProvider() const { return new RemoteImageProvider(shown_); }

IImageLoader::Handle QtImageLoader::load(const QString& url, int cacheLifeSeconds, std::function<void(QImage)> done) {
    const Handle handle = ++last_;
    QImage cached;
    // A life of zero or less bypasses the disk cache both ways: nothing is read here and nothing
    // stored after the download.
    if (cacheLifeSeconds > 0 && fromCache(url, cached)) {
        // Still later than the call, as a download would be.
        QTimer::singleShot(0, this, [this, handle, url, cached, done = std::move(done)]() mutable {
            deliver(handle, url, std::move(cached), done);
        });
        return handle;
    }
    const QUrl address(url);
    // An address without a scheme, such as "logo.png", gets the failure image from the event loop,
    // so the callback still runs after load() has returned.
    if (!address.isValid() || address.scheme().isEmpty()) {
        QTimer::singleShot(0, this,
                           [this, handle, url, done = std::move(done)]() mutable { deliver(handle, url, failureImage(), done); });
        return handle;
    }
    QNetworkRequest request(address);
    // The disk cache below is written and read by this loader alone.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, handle, url, cacheLifeSeconds, done = std::move(done)]() mutable {
                reply->deleteLater();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                QImage image;
                // Status 0 means the reply carried no HTTP status, as with a file: address; the
                // error check alone decides then.
                if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status <= 299))) {
                    const QByteArray bytes = reply->readAll();
                    image = QImage::fromData(bytes);
                    if (!image.isNull() && cacheLifeSeconds > 0) toCache(url, bytes, cacheLifeSeconds);
                }
                deliver(handle, url, image.isNull() ? failureImage() : std::move(image), done);
            });
    return handle;
}

void QtImageLoader::deliver(Handle, const QString& url, QImage image, const std::function<void(QImage)>& done) {
    // A failure image is not filed, so an earlier good image for the same address stays available.
    if (!isFailureImage(image)) {
        QMutexLocker lock(&shown_->mutex);
        shown_->byKey.insert(keyOf(url), image);
    }
    // Called after the lock is released, so the callback may call source(), which takes the same
    // mutex, and already finds the image.
    if (done) done(std::move(image));
}

bool QtImageLoader::fromCache(const QString& url, QImage& out) {
    const QUrl address(url);
    const QNetworkCacheMetaData meta = cache_.metaData(address);
    if (!meta.isValid()) return false;
    if (!meta.expirationDate().isValid() || meta.expirationDate() <= QDateTime::currentDateTimeUtc()) {
        cache_.remove(address);
        return false;
    }
    std::unique_ptr<QIODevice> data(cache_.data(address));
    if (!data) return false;
    out = QImage::fromData(data->readAll());
    // An entry that does not decode is dropped, and load() goes on to download.
    if (out.isNull()) {
        cache_.remove(address);
        return false;
    }
    return true;
}

void QtImageLoader::toCache(const QString& url, const QByteArray& bytes, int cacheLifeSeconds) {
    QNetworkCacheMetaData meta;
    meta.setUrl(QUrl(url));
    meta.setSaveToDisk(true);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    meta.setLastModified(now);
    meta.setExpirationDate(now.addSecs(cacheLifeSeconds));
    QIODevice* device = cache_.prepare(meta);
    if (!device) return;
    device->write(bytes);
    // Hands the device back to the cache, which owns it, so it is not deleted here.
    cache_.insert(device);
}

}  // namespace md
