#pragma once
// Image loads that complete when the test says so.
//
//   FakeImageLoader images;
//   t.platform.images = &images;
//   ... a row asks for its icon ...
//   images.complete(0, QImage(64, 64, QImage::Format_ARGB32));
#include "platform/image_loader.h"

#include <QSet>
#include <vector>

namespace md {

class FakeImageLoader : public IImageLoader {
public:
    struct Load {
        Handle handle = 0;
        QString url;
        int cacheLifeSeconds = 0;
        std::function<void(QImage)> done;
        bool completed = false;
    };

    Handle load(const QString& url, int cacheLifeSeconds, std::function<void(QImage)> done) override {
        loads.push_back(Load{++last_, url, cacheLifeSeconds, std::move(done), false});
        return last_;
    }
    QString source(const QString& url) const override {
        return delivered_.contains(url) ? QStringLiteral("image://fake/") + url : QString();
    }

    // Completes load `i` (in request order) with `image`; an 8 x 8 image is the failure image.
    void complete(size_t i, const QImage& image) {
        Load& l = loads.at(i);
        l.completed = true;
        if (!isFailureImage(image)) delivered_.insert(l.url);
        auto done = l.done;
        if (done) done(image);
    }
    void fail(size_t i) { complete(i, failureImage()); }

    static QImage image(int w, int h) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::red);
        return img;
    }

    std::vector<Load> loads;

private:
    Handle last_ = 0;
    QSet<QString> delivered_;
};

}  // namespace md
