#pragma once
// HTTP client seam: one request, one answer callback on the main thread.
#include <QString>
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
};

// The callback sees one of the five final states; earlier ones never reach it.
enum class RequestState { Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
    int status = 0;
    std::string body;
    bool successful() const { return (status >= 200 && status <= 299) || status == 304; }
};

struct HttpResult {
    RequestState state = RequestState::Finished;
    QString errorMessage;  // for Error
    QString errorTrace;    // for Error; empty when the request holds no error detail
    std::optional<HttpResponse> response;
};

using HttpCallback = std::function<void(const HttpResult&)>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual void send(const HttpRequest& request, HttpCallback done) = 0;
};

// Longer values switch the whole form to multipart/form-data.
inline constexpr int kMultipartThreshold = 256;

inline bool needsMultipart(const NameValues& fields) {
    for (const auto& f : fields)
        if (f.second.size() > kMultipartThreshold) return true;
    return false;
}

}  // namespace md
