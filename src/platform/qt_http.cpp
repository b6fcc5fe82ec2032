#include "platform/qt_http.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslError>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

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

// A multipart/form-data body and its boundary.
std::pair<QByteArray, QByteArray> multipart(const NameValues& fields) {
    const QByteArray boundary = "matchday-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray body;
    for (const auto& [name, value] : fields) {
        QString escaped = name;
        escaped.replace(QLatin1Char('"'), QStringLiteral("%22"));
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + escaped.toUtf8() + "\"\r\n\r\n" +
                value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {body, boundary};
}

// A request body that can be read only once. When a connection drops before the answer, Qt's HTTP
// layer sends the request again on a new connection by itself, and to do so it first rewinds the
// body; this one refuses, so the request ends in an error instead of reaching the server twice.
class OnceBody : public QIODevice {
public:
    OnceBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return data_.size() - read_; }
    bool atEnd() const override { return read_ == data_.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 max) override {
        if (read_ == data_.size()) return -1;
        const qint64 n = std::min<qint64>(max, data_.size() - read_);
        std::memcpy(out, data_.constData() + read_, size_t(n));
        read_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 read_ = 0;
};

using HeaderPairs = QList<QNetworkReply::RawHeaderPair>;

// Qt sometimes appends the headers of the answer after a followed redirect to those of the redirect
// ("0, 20" for two Content-Length headers): what the redirect carried is not part of this answer.
QByteArray ownValue(const QByteArray& name, const QByteArray& value, const HeaderPairs& redirect) {
    for (const auto& [n, v] : redirect)
        if (n.compare(name, Qt::CaseInsensitive) == 0 && value.startsWith(v + ", ")) return value.mid(v.size() + 2);
    return value;
}

// A header that cannot be trusted to frame the body, or that is too big: the reason, else empty.
// `redirect` holds the headers of the last redirect followed.
QString headerProblem(const QNetworkReply& reply, const HeaderPairs& redirect) {
    qint64 total = 0;
    std::optional<QByteArray> length;
    for (const auto& [name, joined] : reply.rawHeaderPairs()) {
        const QByteArray value = ownValue(name, joined, redirect);
        total += name.size() + value.size() + 4;
        if (name.compare("content-length", Qt::CaseInsensitive) != 0) continue;
        // Repeated headers arrive joined with commas; equal repetitions are harmless.
        for (const QByteArray& part : value.split(',')) {
            const QByteArray v = part.trimmed();
            if (!length) length = v;
            else if (*length != v) return QStringLiteral("The answer carries conflicting Content-Length headers");
        }
    }
    if (total > QtHttpClient::kMaxHeaderBytes)
        return QStringLiteral("The answer's header is longer than %1 bytes").arg(QtHttpClient::kMaxHeaderBytes);
    return {};
}

}  // namespace

QtHttpClient::QtHttpClient(QObject* parent, int connectTimeoutMs, int requestTimeoutMs)
    : QObject(parent),
      nam_(new QNetworkAccessManager(this)),
      onceNam_(new QNetworkAccessManager(this)),
      connectTimeoutMs_(connectTimeoutMs),
      requestTimeoutMs_(requestTimeoutMs) {
    // Each redirect is checked (below): only one to the same scheme, host and port is followed, so
    // the request's Authorization never travels to another server.
    nam_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    onceNam_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

void QtHttpClient::send(const HttpRequest& request, HttpCallback done) {
    QNetworkRequest req{QUrl(request.url)};
    for (const auto& [name, value] : request.headers) req.setRawHeader(name.toUtf8(), value.toUtf8());

    QByteArray body;
    const QByteArray verb = request.method == HttpMethod::Get ? "GET" : request.method == HttpMethod::Post ? "POST" : "PUT";
    if (request.method != HttpMethod::Get) {
        if (needsMultipart(request.fields)) {
            auto [bytes, boundary] = multipart(request.fields);
            body = std::move(bytes);
            req.setRawHeader("Content-Type", "multipart/form-data; boundary=\"" + boundary + '"');
        } else {
            body = urlEncoded(request.fields);
            req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        }
    }

    QNetworkReply* reply = nullptr;
    if (request.sendOnce) {
        // Sent from a device that cannot be rewound, over a connection used for nothing else.
        req.setRawHeader("Connection", "close");
        req.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        auto* device = new OnceBody(body, nullptr);
        reply = onceNam_->sendCustomRequest(req, verb, device);
        device->setParent(reply);
    } else if (request.method == HttpMethod::Get) {
        reply = nam_->get(req);
    } else {
        reply = nam_->sendCustomRequest(req, verb, body);
    }
    // Qt stops reading from the socket while this much is waiting, so a body over the limit is
    // never held whole.
    reply->setReadBufferSize(maxAnswerBytes_ + (64 << 10));

    struct Watch {
        bool headersSeen = false;
        RequestState timedOut = RequestState::Finished;
        bool tooLarge = false;
        QString refused;                // a header we do not accept
        int redirectStatus = 0;         // a redirect to another origin, not followed
        QUrl at;                        // where the request is now, after the redirects followed
        QStringList certificateErrors;  // why the server's certificate was refused
        HeaderPairs redirectHeaders;    // those of the last redirect followed
    };
    auto watch = std::make_shared<Watch>();
    watch->at = req.url();
    const qint64 maxBytes = maxAnswerBytes_;

    // Time-outs: no response header within the connection time-out of the last sign of progress
    // (the connection, or a part of the body sent), or no end within the request time-out.
    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    connectTimer->start(connectTimeoutMs_);
    auto* requestTimer = new QTimer(reply);
    requestTimer->setSingleShot(true);
    requestTimer->start(requestTimeoutMs_);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [watch, connectTimer, reply, maxBytes] {
        watch->headersSeen = true;
        connectTimer->stop();
        watch->refused = headerProblem(*reply, watch->redirectHeaders);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        watch->tooLarge = watch->refused.isEmpty() && length.isValid() && length.toLongLong() > maxBytes;
        if (!watch->refused.isEmpty() || watch->tooLarge) reply->abort();
    });
    const int connectMs = connectTimeoutMs_;
    QObject::connect(reply, &QNetworkReply::uploadProgress, connectTimer, [watch, connectTimer, connectMs](qint64 sent, qint64) {
        if (sent > 0 && !watch->headersSeen) connectTimer->start(connectMs);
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
    auto checkSize = [watch, reply, maxBytes] {
        if (watch->tooLarge || reply->bytesAvailable() <= maxBytes) return;
        watch->tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, checkSize);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [watch, reply](const QUrl& to) {
        const QUrl next = watch->at.resolved(to);
        if (sameOrigin(watch->at, next)) {
            watch->at = next;
            watch->redirectHeaders = reply->rawHeaderPairs();
            Q_EMIT reply->redirectAllowed();
            return;
        }
        watch->redirectStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (watch->redirectStatus == 0) watch->redirectStatus = 302;
        reply->abort();
    });

    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [watch](const QList<QSslError>& errors) {
        const QMetaEnum names = QMetaEnum::fromType<QSslError::SslError>();
        for (const QSslError& e : errors) {
            const char* name = names.valueToKey(e.error());
            watch->certificateErrors << (name ? QString::fromLatin1(name) : QString::number(int(e.error())));
        }
    });

    QObject::connect(reply, &QNetworkReply::finished, this, [reply, watch, done = std::move(done)] {
        reply->deleteLater();
        HttpResult result;
        const auto error = reply->error();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const auto where = [reply] { return reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo); };
        if (watch->timedOut != RequestState::Finished) {
            result.state = watch->timedOut;
        } else if (!watch->refused.isEmpty()) {
            result.state = RequestState::Error;
            result.errorMessage = watch->refused;
            result.errorTrace = QStringLiteral("answer header refused for %1").arg(where());
        } else if (watch->redirectStatus != 0) {
            // Not followed: the answer is the redirect itself, an HTTP failure for the app.
            result.response = HttpResponse{watch->redirectStatus, {}};
        } else if (watch->tooLarge) {
            result.response = HttpResponse{status.isValid() ? status.toInt() : 200, {}, true};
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
            result.errorTrace = QStringLiteral("QNetworkReply error %1 for %2").arg(int(error)).arg(where());
            result.certificateErrors = watch->certificateErrors;
        }
        done(result);
    });
}

}  // namespace md
