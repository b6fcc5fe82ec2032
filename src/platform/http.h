#pragma once
// HTTP client seam: one request, one answer callback on the main thread.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace md {

enum class HttpMethod { Get, Post, Put };

using NameValues = std::vector<std::pair<QString, QString>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QString url;
    NameValues headers;  // sent in this order
    NameValues fields;   // form fields, in this order
    // The server acts on it (a charge, a log-in): the network layer never sends it a second time,
    // not even when the connection drops before the answer; that ends as an error instead.
    bool sendOnce = false;
};

// The callback sees one of the five final states; earlier ones never reach it.
enum class RequestState { Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
    int status = 0;
    std::string body;
    bool tooLarge = false;  // the body was over the client's limit and was not read (body is empty)
    bool successful() const { return (status >= 200 && status <= 299) || status == 304; }
};

struct HttpResult {
    RequestState state = RequestState::Finished;
    QString errorMessage;  // for Error
    QString errorTrace;    // for Error; empty when the request holds no error detail
    // For Error: Qt's names of what was wrong with the server's certificate (QSslError::SslError keys,
    // "SelfSignedCertificate", "HostNameMismatch", ...); empty unless the certificate was refused.
    QStringList certificateErrors;
    std::optional<HttpResponse> response;
};

using HttpCallback = std::function<void(const HttpResult&)>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual void send(const HttpRequest& request, HttpCallback done) = 0;
};

// Whether two absolute addresses name the same origin: scheme, host and port (default ports filled in).
inline bool sameOrigin(const QUrl& a, const QUrl& b) {
    if (!a.isValid() || !b.isValid() || a.isRelative() || b.isRelative() || a.host().isEmpty()) return false;
    const auto defaultPort = [](const QUrl& u) {
        const QString scheme = u.scheme().toLower();
        return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// Longer values switch the whole form to multipart/form-data.
inline constexpr int kMultipartThreshold = 256;

inline bool needsMultipart(const NameValues& fields) {
    for (const auto& f : fields)
        if (f.second.size() > kMultipartThreshold) return true;
    return false;
}

}  // namespace md
