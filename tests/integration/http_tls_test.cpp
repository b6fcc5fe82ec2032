// The app's HTTP client against real servers over loopback: an https:// server whose certificate
// the system does not trust is refused, while the same fetch over plain http:// and, with the
// certificate trusted, over https:// succeeds. The servers are tests/integration/socketio_server.mjs,
// which also serves the socket.io client script over HTTP(S).
#include "fakes/event_loop.h"
#include "peers.h"
#include "platform/qt_http.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace md {
namespace {

// A file every instance of the server answers with 200 and a body.
const char* const kPath = "/socket.io/socket.io.js";

// One GET through the app's client; the result, or nothing when no callback came in time.
std::optional<HttpResult> get(QtHttpClient& http, const QString& url, int* calls) {
    auto result = std::make_shared<std::optional<HttpResult>>();
    HttpRequest request;
    request.url = url;
    http.send(request, [result, calls](const HttpResult& r) {
        ++*calls;
        *result = r;
    });
    waitFor([&] { return result->has_value(); }, 15000);
    waitFor([] { return false; }, 100);  // a second callback would come now
    return *result;
}

const char* stateName(RequestState s) {
    switch (s) {
    case RequestState::Queued: return "Queued";
    case RequestState::Processing: return "Processing";
    case RequestState::Finished: return "Finished";
    case RequestState::Error: return "Error";
    case RequestState::Aborted: return "Aborted";
    case RequestState::ConnectionTimedOut: return "ConnectionTimedOut";
    case RequestState::TimedOut: return "TimedOut";
    }
    return "?";
}

TEST(QtHttpClientTls, RefusesAServerTheSystemDoesNotTrustAndFetchesOverPlainHttp) {
    const test::SelfSignedCertificate certificate;
    if (certificate.skip()) GTEST_SKIP() << certificate.problem.toStdString();
    ASSERT_TRUE(certificate.problem.isEmpty()) << certificate.problem.toStdString();

    test::NodeServer plain;
    test::NodeServer tls;
    const QString plainError = plain.start({});
    ASSERT_TRUE(plainError.isEmpty()) << plainError.toStdString();
    const QString tlsError =
        tls.start({QStringLiteral("--tls-cert"), certificate.cert, QStringLiteral("--tls-key"), certificate.key});
    ASSERT_TRUE(tlsError.isEmpty()) << tlsError.toStdString();

    QtHttpClient http;

    // Control: the same client and request over plain HTTP get the answer.
    int plainCalls = 0;
    const auto overHttp = get(http, plain.url("http", kPath), &plainCalls);
    ASSERT_TRUE(overHttp.has_value()) << "no answer over plain http";
    EXPECT_EQ(plainCalls, 1);
    ASSERT_EQ(overHttp->state, RequestState::Finished)
        << stateName(overHttp->state) << ": " << overHttp->errorMessage.toStdString();
    ASSERT_TRUE(overHttp->response.has_value());
    EXPECT_EQ(overHttp->response->status, 200);
    EXPECT_GT(overHttp->response->body.size(), 1000u);

    // Control: the TLS server answers once its certificate is trusted, so a refusal below is about trust.
    {
        QNetworkAccessManager trusting;
        QNetworkRequest request{QUrl(tls.url("https", kPath))};
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setCaCertificates(QSslCertificate::fromPath(certificate.cert));
        request.setSslConfiguration(conf);
        std::unique_ptr<QNetworkReply> reply(trusting.get(request));
        ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }, 15000));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }

    // The app's client trusts what the system trusts: the self-signed server is refused.
    int tlsCalls = 0;
    const auto overHttps = get(http, tls.url("https", kPath), &tlsCalls);
    ASSERT_TRUE(overHttps.has_value()) << "no callback for the refused https request";
    EXPECT_EQ(tlsCalls, 1);
    EXPECT_EQ(overHttps->state, RequestState::Error) << stateName(overHttps->state);
    EXPECT_FALSE(overHttps->response.has_value()) << "a body was delivered: status " << overHttps->response->status;
    EXPECT_TRUE(overHttps->errorMessage.contains(QStringLiteral("SSL"), Qt::CaseInsensitive) ||
                overHttps->errorMessage.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
        << overHttps->errorMessage.toStdString();
    // Qt's names of what is wrong with the certificate come with the failure, for the notice and the log.
    EXPECT_TRUE(overHttps->certificateErrors.contains(QStringLiteral("SelfSignedCertificate")))
        << overHttps->certificateErrors.join(QStringLiteral(", ")).toStdString();
    // Over plain http there is no certificate to refuse.
    EXPECT_TRUE(overHttp->certificateErrors.isEmpty());
}

}  // namespace
}  // namespace md
