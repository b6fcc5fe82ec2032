/*
 * Turns an Endpoint into an HTTP request and the raw result into a classified Answer. send()
 * enters the request in Requests, hands the HTTP client what build() made and, once a final result
 * arrives, passes classify()'s verdict to the caller's handler. Address, token and language come
 * from the context function at each build, so a change applies from the next request on. Failures
 * reach the handler as an Answer kind, not as an exception.
 */
#include "core/api.h"

#include "platform/log.h"
#include "platform/record.h"

#include <QUrl>
#include <algorithm>

namespace md {

// An envelope that is no object, or has no "data", gives a shared null, so callers need no check
// before reading. Otherwise the reference points into this Answer and lasts only as long as it
// does.
const Json& Answer::data() const {
    static const Json null;
    if (!envelope.is_object()) return null;
    auto it = envelope.find("data");
    return it == envelope.end() ? null : *it;
}

bool Answer::transportFailure() const {
    return kind == AnswerKind::Failed || kind == AnswerKind::Aborted || kind == AnswerKind::ConnectionTimedOut ||
           kind == AnswerKind::TimedOut;
}

namespace {
// The start of a body, cut at a character boundary, and its full size when it was cut.
QString loggedBody(const std::string& body) {
    if (body.size() <= size_t(kLoggedBodyBytes)) return QString::fromStdString(body);
    // UTF-8 continuation bytes have the form 10xxxxxx. If the limit falls on the second byte of a
    // two-byte character, cut moves back one and the whole character is left out. Reading
    // body[cut] is within bounds because the body is longer than the limit.
    size_t cut = kLoggedBodyBytes;
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    return QString::fromUtf8(body.data(), qsizetype(cut)) + QStringLiteral("... (%1 bytes in all)").arg(body.size());
}
}  // namespace

Api::Api(IHttpClient& http, ILog& log, Requests& requests, std::function<RequestContext()> context)
    : http_(http), log_(log), requests_(requests), context_(std::move(context)) {}

// Makes a Requests of its own when the caller shares none. requests_ is bound to what own_ points
// at, so own_ must be declared before it in the class.
Api::Api(IHttpClient& http, ILog& log, std::function<RequestContext()> context)
    : http_(http), log_(log), own_(std::make_unique<Requests>(log)), requests_(*own_), context_(std::move(context)) {}

HttpRequest Api::build(const Endpoint& endpoint) const {
    const RequestContext ctx = context_();
    HttpRequest r;
    r.method = endpoint.method;
    const bool absolute = !endpoint.absoluteUrl.isEmpty();
    // The base address and path are joined as they are; no slash is added between them.
    r.url = absolute ? endpoint.absoluteUrl : ctx.baseUrl + endpoint.path;
    r.fields = endpoint.fields;
    // A POST may change something each time it is sent, so it is marked whatever the endpoint
    // says; other methods only when the endpoint asks.
    r.sendOnce = endpoint.sendOnce || endpoint.method == HttpMethod::Post;
    // The token only ever goes to our own server, whatever address an answer handed us.
    const bool ownServer = !absolute || sameServer(endpoint.absoluteUrl, ctx.baseUrl);
    if (endpoint.authorize && ownServer && !ctx.token.isEmpty())
        r.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + ctx.token);
    if (!ctx.vietnamese) r.headers.emplace_back(QStringLiteral("X-localization"), QStringLiteral("en"));
    return r;
}

namespace {
// For an absolute address only the path is kept, without its leading slash, so host and query stay
// out of the log: a path "/api/x" reads "GET api/x".
QString describe(const Endpoint& e) {
    const char* method = e.method == HttpMethod::Post ? "POST " : e.method == HttpMethod::Put ? "PUT " : "GET ";
    return QLatin1String(method) + (e.absoluteUrl.isEmpty() ? e.path : QUrl(e.absoluteUrl).path().mid(1));
}

// Ends the entry once its answer has been handled, also when the handler throws: a chained request
// the handler sent is already out by then, so the overlay does not blink between the two.
struct Finish {
    Request& request;
    ~Finish() { request.finish(); }
};
}  // namespace

// The callback captures this Api, which must therefore outlive its pending requests. It can run
// several times for one request: progress states are dropped, and when arrive() declines the
// request the handler is not called.
Request Api::send(const Endpoint& endpoint, RequestOptions options, std::function<void(const Answer&)> onAnswer) {
    Request request = requests_.begin(describe(endpoint), std::move(options));
    http_.send(build(endpoint), [this, endpoint, request, onAnswer = std::move(onAnswer)](const HttpResult& result) mutable {
        if (result.state == RequestState::Queued || result.state == RequestState::Processing) return;
        if (!requests_.arrive(request)) return;
        const Finish finish{request};
        onAnswer(classify(endpoint, result));
    });
    return request;
}

// The checks run from the transport inwards, and the first that fails decides the kind:
// connection, status, size, JSON, then the envelope's own code. The body is stored only after the
// status and size checks.
Answer Api::classify(const Endpoint& endpoint, const HttpResult& result) const {
    Answer a;
    switch (result.state) {
    case RequestState::Queued:
    case RequestState::Processing: return a;
    case RequestState::Error:
        a.kind = AnswerKind::Failed;
        a.error = result.errorMessage;
        a.trace = result.errorTrace;
        a.certificateErrors = result.certificateErrors;
        if (a.untrusted())
            log_.debug(lcHttp(), QStringLiteral("Server certificate refused (%1): %2")
                                     .arg(a.certificateErrors.join(QStringLiteral(", ")), describe(endpoint)));
        return a;
    case RequestState::Aborted: a.kind = AnswerKind::Aborted; return a;
    case RequestState::ConnectionTimedOut: a.kind = AnswerKind::ConnectionTimedOut; return a;
    case RequestState::TimedOut: a.kind = AnswerKind::TimedOut; return a;
    case RequestState::Finished: break;
    }
    if (!result.response) {
        a.kind = AnswerKind::Failed;
        return a;
    }
    const HttpResponse& resp = *result.response;
    a.httpStatus = resp.status;
    // Tested ahead of the general status check, which would report it as a plain HttpFailure.
    if (resp.status == 401) {
        a.kind = AnswerKind::Unauthorized;
        return a;
    }
    if (!resp.successful()) {
        a.kind = AnswerKind::HttpFailure;
        return a;
    }
    if (resp.status != 200) {
        a.kind = AnswerKind::SuccessNot200;
        return a;
    }
    if (resp.tooLarge) {
        a.kind = AnswerKind::Unreadable;
        a.error = QStringLiteral("answer not read: its body is over the size limit");
        return a;
    }
    a.body = resp.body;
    if (endpoint.logAnswer)
        log_.http(QStringLiteral("HubConnection"),
                  QStringLiteral("Negotiation Request Finished Successfully! Response: ") + loggedBody(resp.body));
    try {
        a.envelope = parseObject(resp.body);
    } catch (const DecodeError& e) {
        // The body stays in the answer even though it could not be parsed. When the marker
        // searched for below is absent, indexOf gives -1 and left(-1) keeps the whole message.
        a.kind = AnswerKind::Unreadable;
        a.error = QString::fromUtf8(e.what());
        // The parser quotes the text it stopped in, which in an answer with an account record can be
        // the token: such answers keep only where and why.
        if (!endpoint.logAnswer) a.error = a.error.left(a.error.indexOf(QStringLiteral("; last read:")));
        return a;
    }
    auto code = a.envelope.find("status_code");
    if (code != a.envelope.end() && !code->is_null()) {
        a.hasCode = true;
        // A string is taken without quotes and a number as its digits, so both "200" and 200 match
        // a success code "200".
        a.code = code->is_string() ? code->get<std::string>() : code->dump();
    }
    const auto& ok = endpoint.successCodes;
    // A missing or null code counts as StatusCode, and so does every code when the endpoint lists
    // no success codes.
    a.kind = a.hasCode && std::find(ok.begin(), ok.end(), a.code) != ok.end() ? AnswerKind::Ok : AnswerKind::StatusCode;
    return a;
}

// Not symmetric: `a` is the address under test and is refused if it carries a user name or
// password, even where the origins match; `b` is the reference and gets no such check.
bool sameServer(const QString& a, const QString& b) {
    const QUrl ua(a, QUrl::StrictMode);
    return ua.userInfo().isEmpty() && sameOrigin(ua, QUrl(b, QUrl::StrictMode));
}

// Covers the same four kinds as transportFailure(); the others give an empty string.
QString failureLogLine(const Answer& answer) {
    switch (answer.kind) {
    case AnswerKind::Failed:
        if (answer.error.isEmpty() && answer.trace.isEmpty())
            return QStringLiteral("Negotiation Request Finished with Error! No Exception");
        // An error without a trace, such as a refused certificate may give, is followed by "No
        // Exception" on its second line.
        return QStringLiteral("Negotiation Request Finished with Error! ") + answer.error + QLatin1Char('\n') +
               (answer.trace.isEmpty() ? QStringLiteral("No Exception") : answer.trace);
    case AnswerKind::Aborted: return QStringLiteral("Negotiation Request Aborted!");
    case AnswerKind::ConnectionTimedOut: return QStringLiteral("Negotiation Request - Connection Timed Out!");
    case AnswerKind::TimedOut: return QStringLiteral("Negotiation Request - Processing the request Timed Out!");
    default: return {};
    }
}

}  // namespace md
