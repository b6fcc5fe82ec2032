#pragma once
// Remote images with a cache.
//
// load() fetches an address (or takes it from the cache while the kept copy is younger than the
// given life) and calls `done` exactly once, on the main thread and never from inside load(). A
// failed load delivers the failure image: 8 x 8 pixels. Callers treat an 8 x 8 image as "no image".
//
// Widgets do not hold pixels. Once an image has been delivered for an address, source() gives a
// text the interface can show it by, to be put into a sprite or texture widget's `sprite`; the Qt
// loader answers "image://remote/<key>", served by the image provider it registers with QML.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace md {

class IImageLoader {
public:
    using Handle = uint64_t;
    virtual ~IImageLoader() = default;
    virtual Handle load(const QString& url, int cacheLifeSeconds, std::function<void(QImage)> done) = 0;
    // Empty until an image was delivered for `url`.
    virtual QString source(const QString& url) const = 0;
};

inline constexpr int kImageCacheLife = 10000;
inline constexpr int kFailureImageSide = 8;

inline bool isFailureImage(const QImage& image) {
    return image.width() == kFailureImageSide && image.height() == kFailureImageSide;
}

inline QImage failureImage() {
    QImage image(kFailureImageSide, kFailureImageSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace md
