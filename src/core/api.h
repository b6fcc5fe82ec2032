#pragma once
// REST requests: building them with the standard headers, and turning a final request state into
// a typed answer that the controllers switch on.
#include "core/requests.h"
#include "platform/http.h"
#include "platform/json.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace md {

class ILog;

enum class AnswerKind {
    Pending,        // not a final state: nothing to do
    Ok,             // 200 and a success code of the endpoint
    StatusCode,     // 200 with any other status_code (or none)
    Unauthorized,   // HTTP 401
    SuccessNot200,  // 201..299, 304
    HttpFailure,    // any other HTTP status
    Failed,         // transport error
    Aborted,
    ConnectionTimedOut,
    TimedOut,
    Unreadable,  // 200 whose body is not a JSON object
};

struct Answer {
    AnswerKind kind = AnswerKind::Pending;
    std::string code;  // the status_code text as received; empty when absent
    bool hasCode = false;
    Json envelope;                  // the parsed body for Ok and StatusCode
    std::string body;               // raw body of a 200 answer
    QString error;                  // transport or decoding message
    QString trace;                  // transport error detail; empty when the request holds none
    QStringList certificateErrors;  // Qt's names of what was wrong with the server's certificate
    int httpStatus = 0;

    const Json& data() const;
    // The text of `data` in the body as the server sent it; none without one (see memberText).
    std::optional<std::string_view> dataText() const { return memberText(body, "data"); }
    bool ok() const { return kind == AnswerKind::Ok; }
    bool transportFailure() const;
    // A transport failure because the server's certificate is not trusted or not valid.
    bool untrusted() const { return !certificateErrors.isEmpty(); }
    // No answer of the server's own came: a transport failure or an HTTP failure status.
    bool unreachable() const { return transportFailure() || kind == AnswerKind::HttpFailure; }
};

// One endpoint: path, method, fields and the few points in which it differs from the standard shape.
struct Endpoint {
    HttpMethod method = HttpMethod::Get;
    QString path;           // relative to the base address
    NameValues fields;      // in the order the server expects
    bool authorize = true;  // false: never an Authorization header
    bool logAnswer = true;  // false for answers that carry an account record
    std::vector<std::string> successCodes{"00"};
    QString absoluteUrl{};  // when set, the full address, sent as given (server page links)
    bool sendOnce = false;  // the server acts on it; every POST is sent once too

    static Endpoint get(QString path) {
        Endpoint e;
        e.path = std::move(path);
        return e;
    }
    static Endpoint getUrl(QString url) {
        Endpoint e;
        e.absoluteUrl = std::move(url);
        return e;
    }
    Endpoint& noAuth() {
        authorize = false;
        return *this;
    }
    Endpoint& noLog() {
        logAnswer = false;
        return *this;
    }
    Endpoint& alsoSuccess(std::string code) {
        successCodes.push_back(std::move(code));
        return *this;
    }
    // Never sent a second time by the network layer (a charge): a dropped connection is a failure.
    Endpoint& once() {
        sendOnce = true;
        return *this;
    }
};

// What the standard headers are made of at the moment of sending.
struct RequestContext {
    QString baseUrl;
    QString token;  // empty when no account record is held
    bool vietnamese = false;
};

class Api {
public:
    Api(IHttpClient& http, ILog& log, Requests& requests, std::function<RequestContext()> context);
    // With a registry of its own (a tool or test that sends without an app controller).
    Api(IHttpClient& http, ILog& log, std::function<RequestContext()> context);

    HttpRequest build(const Endpoint& endpoint) const;
    // Sends a request for `options.purpose`; `onAnswer` runs once with its final answer, unless the
    // request was superseded, abandoned or cancelled by then (the answer is then dropped).
    Request send(const Endpoint& endpoint, RequestOptions options, std::function<void(const Answer&)> onAnswer);
    // Classifies a final request state; writes the HTTP-logger line of a 200 answer when allowed.
    Answer classify(const Endpoint& endpoint, const HttpResult& result) const;

private:
    IHttpClient& http_;
    ILog& log_;
    std::unique_ptr<Requests> own_;
    Requests& requests_;
    std::function<RequestContext()> context_;
};

// The most of a body that the HTTP-logger line quotes.
inline constexpr int kLoggedBodyBytes = 2048;

// Whether two addresses name the same server: scheme, host and port (default ports filled in).
bool sameServer(const QString& a, const QString& b);

// The debug-log line some answers write for a transport failure; empty for other answers.
QString failureLogLine(const Answer& answer);

}  // namespace md
