#pragma once
// HTTP client over QNetworkAccessManager, with its own connection and processing time-outs, a limit
// on the size of an answer, redirects followed only within the same origin, and requests that are
// never sent twice.
#include "platform/http.h"

#include <QObject>

class QNetworkAccessManager;

namespace md {

class QtHttpClient : public QObject, public IHttpClient {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaxAnswerBytes = qint64(16) << 20;
    // All header lines of one answer together; a longer header fails the request.
    static constexpr qint64 kMaxHeaderBytes = qint64(64) << 10;

    explicit QtHttpClient(QObject* parent = nullptr, int connectTimeoutMs = 20000, int requestTimeoutMs = 60000);
    void send(const HttpRequest& request, HttpCallback done) override;
    // A body longer than this is not read: the answer arrives with HttpResponse::tooLarge.
    void setMaxAnswerBytes(qint64 bytes) { maxAnswerBytes_ = bytes; }
    qint64 maxAnswerBytes() const { return maxAnswerBytes_; }

private:
    QNetworkAccessManager* nam_;
    // Requests sent once each take a fresh connection of their own (closed after the answer), so
    // none is written into a kept-alive connection the server has already given up.
    QNetworkAccessManager* onceNam_;
    int connectTimeoutMs_;
    int requestTimeoutMs_;
    qint64 maxAnswerBytes_ = kDefaultMaxAnswerBytes;
};

}  // namespace md
