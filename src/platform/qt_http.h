#pragma once
// HTTP client over QNetworkAccessManager, with its own connection and processing time-outs.
#include "platform/http.h"

#include <QObject>

class QNetworkAccessManager;

namespace md {

class QtHttpClient : public QObject, public IHttpClient {
    Q_OBJECT
public:
    explicit QtHttpClient(QObject* parent = nullptr, int connectTimeoutMs = 20000, int requestTimeoutMs = 60000);
    void send(const HttpRequest& request, HttpCallback done) override;

private:
    QNetworkAccessManager* nam_;
    int connectTimeoutMs_;
    int requestTimeoutMs_;
};

}  // namespace md
