/*
 * Tests remote images from both ends: the super-tip row that asks for an icon, and the Qt loader
 * that fetches it. The row tests use a fake loader that records each request and leaves its
 * completion to the test, so late, failed and reordered answers can be played out exactly. The
 * loader tests run the real loader against a small HTTP server in the same thread, with a
 * temporary directory as disk cache. Both the loader and that server need the event loop, so those
 * tests go through loadAndWait, which runs it until the completion arrives.
 */
#include "fakes/fake_image_loader.h"
#include "fakes/fake_platform.h"
#include "platform/qt_image_loader.h"
#include "tip_rows.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QQuickImageProvider>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

using namespace md;
using namespace md::test;

namespace {

// ---------------------------------------------------------------------------------------------
// The super-tip row's icon, with loads completed by the test.

class SuperTipIcon : public ::testing::Test {
protected:
    // Must come before show(), because the rows ask for their icons while InitTip runs.
    void SetUp() override { t.platform.images = &images; }
    // Builds the tips as a JSON array and sends them through the decoder. Ids start at 1 while row
    // and load indexes start at 0. A second call replaces the rows of the first.
    void show(const std::vector<std::string>& icons) {
        std::string text = "[";
        for (size_t i = 0; i < icons.size(); ++i) text += (i ? "," : "") + superTipJson(int32_t(i + 1), 1, 100, "t", 0, icons[i]);
        t.app().PanelSuperTip->InitTip(decodeList<DataSuperTip>(Json::parse(text + "]")));
    }
    // The pointer is good only until the next show() or Reset(), which destroy the rows, so tests
    // fetch it again.
    SuperTip* row(int i) { return t.app().PanelSuperTip->row(i); }
    // Both conditions matter: while a load is still out, icon and IconTexture are both visible,
    // and that state must not count as the built-in one.
    bool showsBuiltIn(SuperTip* r) {
        const auto w = r->widgets();
        return w->find(QStringLiteral("icon"))->visible() && !w->find(QStringLiteral("IconTexture"))->visible();
    }
    TestApp t;
    FakeImageLoader images;
};

TEST_F(SuperTipIcon, AsksForTheBaseAddressPlusThePathWithTheCacheLife) {
    show({"images/supertip/gold.png"});
    // Stops the test here if nothing was asked for, since the lines below index loads[0].
    ASSERT_EQ(images.loads.size(), 1u);
    EXPECT_EQ(images.loads[0].url, QStringLiteral("https://api.test/images/supertip/gold.png"));
    EXPECT_EQ(images.loads[0].cacheLifeSeconds, 10000);
    EXPECT_EQ(row(0)->iconLoad, images.loads[0].handle);
    // Until it arrives the row shows what the template shows.
    EXPECT_TRUE(row(0)->widgets()->find(QStringLiteral("icon"))->visible());
    EXPECT_TRUE(row(0)->widgets()->find(QStringLiteral("IconTexture"))->visible());
}

TEST_F(SuperTipIcon, EmptyPathShowsTheBuiltInIconWithoutALoad) {
    show({""});
    EXPECT_TRUE(images.loads.empty());
    EXPECT_TRUE(showsBuiltIn(row(0)));
}

TEST_F(SuperTipIcon, AddressWithoutHttpIsNotLoaded) {
    t.app().url = QStringLiteral("file:///srv/");
    show({"a.png"});
    EXPECT_TRUE(images.loads.empty());
    EXPECT_TRUE(showsBuiltIn(row(0)));
}

TEST_F(SuperTipIcon, WithoutALoaderTheBuiltInIconStays) {
    // Undoes SetUp: a platform may have no loader at all.
    t.platform.images = nullptr;
    show({"a.png"});
    EXPECT_TRUE(showsBuiltIn(row(0)));
}

TEST_F(SuperTipIcon, FailureImageKeepsTheBuiltInIcon) {
    show({"a.png"});
    images.fail(0);
    EXPECT_TRUE(showsBuiltIn(row(0)));
    // The failure image must not reach the sprite, even a hidden one.
    EXPECT_TRUE(row(0)->widgets()->find(QStringLiteral("IconTexture"))->sprite().isEmpty());
}

// native tells whether the icon takes the image's own size or keeps the size defined for the
// widget.
struct SizeCase {
    const char* name;
    int w, h;
    bool native;
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class SuperTipIconSize : public SuperTipIcon, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SuperTipIconSize, SmallIconsShowAtTheirOwnSize) {
    const auto& c = GetParam();
    show({"a.png"});
    // Read before the completion, which may change it.
    const QSizeF defined = row(0)->widgets()->find(QStringLiteral("IconTexture"))->size();
    images.complete(0, FakeImageLoader::image(c.w, c.h));
    SuperTip* r = row(0);
    const QString source = images.source(QStringLiteral("https://api.test/a.png"));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(r->widgets()->find(QStringLiteral("IconTexture"))->sprite(), source);
    EXPECT_EQ(r->widgets()->find(QStringLiteral("PinIconTexture"))->sprite(), source);
    EXPECT_FALSE(r->widgets()->find(QStringLiteral("icon"))->visible());
    EXPECT_EQ(r->widgets()->find(QStringLiteral("IconTexture"))->size(), c.native ? QSizeF(c.w, c.h) : defined);
}

// Both sides must be below 100: 99 by 99 keeps its own size, 100 by 100 does not, and 50 by 150
// fails on its height alone. 8 by 9 is close to the 8 by 8 failure image but must still be shown
// as an icon.
INSTANTIATE_TEST_SUITE_P(Sizes, SuperTipIconSize,
                         ::testing::Values(SizeCase{"Small", 64, 64, true}, SizeCase{"Wide", 200, 120, false},
                                           SizeCase{"JustBelow", 99, 99, true}, SizeCase{"Square100", 100, 100, false},
                                           SizeCase{"TallOnly", 50, 150, false}, SizeCase{"Tiny", 8, 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuperTipIcon, LateCompletionForARemovedRowChangesNothing) {
    show({"old.png"});
    show({"new.png"});  // the first row is destroyed with its load still out
    ASSERT_EQ(images.loads.size(), 2u);
    // Load 0 belongs to the destroyed row. The new row, whose own load is still out, has to stay
    // as it was.
    images.complete(0, FakeImageLoader::image(64, 64));
    EXPECT_TRUE(row(0)->widgets()->find(QStringLiteral("icon"))->visible());
    EXPECT_TRUE(row(0)->widgets()->find(QStringLiteral("IconTexture"))->sprite().isEmpty());
    t.app().PanelSuperTip->Reset();
    images.complete(1, FakeImageLoader::image(64, 64));  // no row at all any more
    EXPECT_EQ(t.app().PanelSuperTip->rowCount(), 0);
}

TEST_F(SuperTipIcon, CompletionsInAnyOrderReachTheirOwnRows) {
    show({"one.png", "two.png"});
    // Load indexes follow the rows, so this answers the second row first. Each row must get its
    // own result, one an image and the other a failure.
    images.complete(1, FakeImageLoader::image(40, 40));
    images.complete(0, failureImage());
    EXPECT_TRUE(showsBuiltIn(row(0)));
    EXPECT_EQ(row(1)->widgets()->find(QStringLiteral("IconTexture"))->sprite(),
              images.source(QStringLiteral("https://api.test/two.png")));
    EXPECT_EQ(row(1)->widgets()->find(QStringLiteral("IconTexture"))->size(), QSizeF(40, 40));
}

// ---------------------------------------------------------------------------------------------
// The Qt loader against a small HTTP server on the loopback.

QByteArray pngBytes(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels.
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to take it from.
    img.save(&buffer, "PNG");
    return bytes;
}

// Answers one request per connection and counts them, so a test can tell a network load from a
// cached one. It runs on the test's event loop and replies only while that is running.
class TinyHttpServer {
public:
    TinyHttpServer() {
        // Port 0 lets the system pick a free port, which url() then reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // One buffer per connection, kept alive by the handler that captures it.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    // A request may come in several pieces; the blank line ends its headers.
                    if (!buffer->contains("\r\n\r\n")) return;
                    // "GET /icon.png HTTP/1.1" split at spaces has the path at index 1. A missing
                    // part gives an empty path, which is answered with 500.
                    const QByteArray path = buffer->split(' ').value(1);
                    ++requests;
                    s->write(respond(path));
                    // Closes only after the written reply has gone out.
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path));
    }
    void stop() { server_.close(); }
    int requests = 0;

private:
    // The reply says no-store, so a copy served later comes from the cache life passed to load(),
    // not from the server's headers.
    static QByteArray reply(const char* status, const QByteArray& type, const QByteArray& body) {
        return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
               "\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    }
    // Two replies contradict themselves on purpose: "/text" succeeds without an image, and
    // "/gone.png" carries a valid PNG under a 404. The loader must treat both as failures.
    QByteArray respond(const QByteArray& path) {
        if (path == "/icon.png") return reply("200 OK", "image/png", pngBytes(64, 48));
        if (path == "/text") return reply("200 OK", "text/plain", "not an image");
        if (path == "/gone.png") return reply("404 Not Found", "image/png", pngBytes(64, 48));
        return reply("500 Internal Server Error", "text/plain", "");
    }
    QTcpServer server_;
};

class QtImageLoaderTest : public ::testing::Test {
protected:
    // Also checks that the completion never runs inside load(). insideLoad is cleared as soon as
    // load() returns, so a callback that still sees it true came too early.
    QImage loadAndWait(QtImageLoader& loader, const QString& url, int life = kImageCacheLife) {
        bool done = false;
        bool insideLoad = true;
        bool calledInside = false;
        QImage result;
        loader.load(url, life, [&](QImage image) {
            calledInside = insideLoad;
            result = std::move(image);
            done = true;
        });
        insideLoad = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << url.toStdString();
        EXPECT_FALSE(calledInside) << "completion ran inside load()";
        return result;
    }
    QTemporaryDir dir;
    TinyHttpServer server;
};

TEST_F(QtImageLoaderTest, DeliversTheImageAndASourceTheInterfaceCanShow) {
    QtImageLoader loader(dir.path());
    const QString url = server.url("/icon.png");
    EXPECT_TRUE(loader.source(url).isEmpty());
    const QImage image = loadAndWait(loader, url);
    EXPECT_EQ(image.size(), QSize(64, 48));
    const QString source = loader.source(url);
    ASSERT_TRUE(source.startsWith(QStringLiteral("image://remote/")));
    // The test takes ownership of the provider, as no QML engine is there to do so.
    std::unique_ptr<QQuickImageProvider> provider(loader.imageProvider());
    QSize size;
    const QImage served = provider->requestImage(source.mid(QStringLiteral("image://remote/").size()), &size, QSize());
    EXPECT_EQ(served.size(), QSize(64, 48));
    EXPECT_EQ(size, QSize(64, 48));
}

TEST_F(QtImageLoaderTest, FailuresDeliverTheEightByEightImage) {
    QtImageLoader loader(dir.path());
    for (const char* path : {"/gone.png", "/text", "/broken"}) {
        const QString url = server.url(path);
        const QImage image = loadAndWait(loader, url);
        EXPECT_TRUE(isFailureImage(image)) << path;
        EXPECT_TRUE(loader.source(url).isEmpty()) << path;
    }
    server.stop();
    EXPECT_TRUE(isFailureImage(loadAndWait(loader, server.url("/icon.png")))) << "nobody listening";
    // Even an unusable address is answered through the callback, and not from inside load().
    EXPECT_TRUE(isFailureImage(loadAndWait(loader, QStringLiteral("not a url"))));
}

TEST_F(QtImageLoaderTest, FreshCopyComesFromTheDiskCacheEvenForANewLoader) {
    const QString url = server.url("/icon.png");
    {
        // The scope destroys the first loader, so the second can find the image only on disk.
        QtImageLoader loader(dir.path());
        ASSERT_EQ(loadAndWait(loader, url).size(), QSize(64, 48));
    }
    ASSERT_EQ(server.requests, 1);
    // From here a network load would fail, so a 64 by 48 result proves the cached copy was used.
    server.stop();
    QtImageLoader again(dir.path());
    EXPECT_EQ(loadAndWait(again, url).size(), QSize(64, 48));
    EXPECT_FALSE(again.source(url).isEmpty());
    EXPECT_EQ(server.requests, 1);
}

TEST_F(QtImageLoaderTest, NoCacheLifeMeansTheNetworkEveryTime) {
    QtImageLoader loader(dir.path());
    const QString url = server.url("/icon.png");
    loadAndWait(loader, url, 0);
    loadAndWait(loader, url, 0);
    EXPECT_EQ(server.requests, 2);
    // Nothing was kept either: a cached load now has to go out too.
    loadAndWait(loader, url);
    // The third load allows caching. Had either earlier load been stored, it would be answered
    // from disk and the count would stay at 2.
    EXPECT_EQ(server.requests, 3);
}

TEST_F(QtImageLoaderTest, FailedLoadIsNotCached) {
    QtImageLoader loader(dir.path());
    loadAndWait(loader, server.url("/gone.png"));
    loadAndWait(loader, server.url("/gone.png"));
    // A stored failure would leave the count at 1 and hide the image even after the server had it
    // again.
    EXPECT_EQ(server.requests, 2);
}

}  // namespace
