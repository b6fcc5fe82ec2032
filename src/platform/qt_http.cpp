#include "platform/qt_http.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace md {

namespace {

QByteArray urlEncoded(const NameValues& fields) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QHttpMultiPart* multipart(const NameValues& fields) {
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
        QHttpPart part;
        QString escaped = name;
        escaped.replace(QLatin1Char('"'), QStringLiteral("%22"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(escaped));
        part.setBody(value.toUtf8());
        parts->append(part);
    }
    return parts;
}

}  // namespace

QtHttpClient::QtHttpClient(QObject* parent, int connectTimeoutMs, int requestTimeoutMs)
    : QObject(parent), nam_(new QNetworkAccessManager(this)), connectTimeoutMs_(connectTimeoutMs),
      requestTimeoutMs_(requestTimeoutMs) {
    nam_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void QtHttpClient::send(const HttpRequest& request, HttpCallback done) {
    QNetworkRequest req{QUrl(request.url)};
    for (const auto& [name, value] : request.headers) req.setRawHeader(name.toUtf8(), value.toUtf8());

    QNetworkReply* reply = nullptr;
    const char* verb = request.method == HttpMethod::Post ? "POST" : "PUT";
    if (request.method == HttpMethod::Get) {
        reply = nam_->get(req);
    } else if (needsMultipart(request.fields)) {
        QHttpMultiPart* parts = multipart(request.fields);
        reply = nam_->sendCustomRequest(req, verb, parts);
        parts->setParent(reply);
    } else {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = nam_->sendCustomRequest(req, verb, urlEncoded(request.fields));
    }

    // Time-outs: no response header within the connection time-out, or no end within the request time-out.
    struct Watch {
        bool headersSeen = false;
        RequestState timedOut = RequestState::Finished;
    };
    auto watch = std::make_shared<Watch>();
    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    connectTimer->start(connectTimeoutMs_);
    auto* requestTimer = new QTimer(reply);
    requestTimer->setSingleShot(true);
    requestTimer->start(requestTimeoutMs_);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, connectTimer, [watch, connectTimer] {
        watch->headersSeen = true;
        connectTimer->stop();
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, connectTimer, [connectTimer](qint64 sent, qint64) {
        if (sent > 0) connectTimer->stop();
    });
    QObject::connect(connectTimer, &QTimer::timeout, reply, [watch, reply] {
        if (watch->headersSeen) return;
        watch->timedOut = RequestState::ConnectionTimedOut;
        reply->abort();
    });
    QObject::connect(requestTimer, &QTimer::timeout, reply, [watch, reply] {
        watch->timedOut = RequestState::TimedOut;
        reply->abort();
    });

    QObject::connect(reply, &QNetworkReply::finished, this, [reply, watch, done = std::move(done)] {
        reply->deleteLater();
        HttpResult result;
        const auto error = reply->error();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (watch->timedOut != RequestState::Finished) {
            result.state = watch->timedOut;
        } else if (status.isValid()) {
            // Any HTTP answer counts as finished, whatever its status.
            result.state = RequestState::Finished;
            result.response = HttpResponse{status.toInt(), reply->readAll().toStdString()};
        } else if (error == QNetworkReply::OperationCanceledError) {
            result.state = RequestState::Aborted;
        } else if (error == QNetworkReply::TimeoutError) {
            result.state = RequestState::TimedOut;
        } else {
            result.state = RequestState::Error;
            result.errorMessage = reply->errorString();
            result.errorTrace = QStringLiteral("QNetworkReply error %1 for %2")
                                    .arg(int(error))
                                    .arg(reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        }
        done(result);
    });
}

}  // namespace md
