// The app's HTTP client against real servers over loopback: an https:// server whose certificate
// the system does not trust is refused, while the same fetch over plain http:// and, with the
// certificate trusted, over https:// succeeds. The servers are tests/integration/socketio_server.mjs,
// which also serves the socket.io client script over HTTP(S).
#include "fakes/child_process.h"
#include "fakes/event_loop.h"
#include "platform/qt_http.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace md {
namespace {

QString sourceDir() {
#ifdef MATCHDAY_SOURCE_DIR
    return QStringLiteral(MATCHDAY_SOURCE_DIR);
#else
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
#endif
}

QString nodeModules() {
    const QByteArray env = qgetenv("MATCHDAY_NODE_MODULES");
    return env.isEmpty() ? sourceDir() + QStringLiteral("/devserver/node_modules") : QString::fromLocal8Bit(env);
}

// A file every instance of the server answers with 200 and a body.
const QString kPath = QStringLiteral("/socket.io/socket.io.js");

// One server process, ended with the test (also when the test process dies: its input closes).
class Server {
public:
    // Empty text on success, else the reason.
    QString start(const QStringList& extra) {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty()) return QStringLiteral("node not found on PATH");
        if (!QFileInfo::exists(nodeModules() + QStringLiteral("/socket.io")))
            return QStringLiteral("socket.io is not installed in ") + nodeModules();
        std::vector<std::string> args{(sourceDir() + QStringLiteral("/tests/integration/socketio_server.mjs")).toStdString(),
                                      "--port", "0"};
        for (const QString& a : extra) args.push_back(a.toStdString());
        if (!process_.start(node.toStdString(), args, {{"MATCHDAY_NODE_MODULES", nodeModules().toStdString()}}))
            return QStringLiteral("node did not start");
        const QByteArray line = QByteArray::fromStdString(process_.readLine(15000).value_or(std::string())).trimmed();
        if (!line.startsWith("PORT ")) return QStringLiteral("server did not report a port: ") + QString::fromUtf8(line);
        port_ = line.mid(5).toInt();
        return {};
    }

    QString url(const char* scheme) const {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port_).arg(kPath);
    }

private:
    test::ChildProcess process_;
    int port_ = 0;
};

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
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) GTEST_SKIP() << "openssl not found: no certificate to test with";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    test::ChildProcess gen;
    ASSERT_TRUE(gen.start(openssl.toStdString(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.toStdString(),
                                                  "-out", cert.toStdString(), "-days", "1", "-subj", "/CN=127.0.0.1",
                                                  "-addext", "subjectAltName=IP:127.0.0.1"}));
    ASSERT_EQ(gen.wait(30000), std::optional<int>(0)) << "openssl could not make a certificate";

    Server plain;
    Server tls;
    const QString plainError = plain.start({});
    ASSERT_TRUE(plainError.isEmpty()) << plainError.toStdString();
    const QString tlsError = tls.start({QStringLiteral("--tls-cert"), cert, QStringLiteral("--tls-key"), key});
    ASSERT_TRUE(tlsError.isEmpty()) << tlsError.toStdString();

    QtHttpClient http;

    // Control: the same client and request over plain HTTP get the answer.
    int plainCalls = 0;
    const auto overHttp = get(http, plain.url("http"), &plainCalls);
    ASSERT_TRUE(overHttp.has_value()) << "no answer over plain http";
    EXPECT_EQ(plainCalls, 1);
    ASSERT_EQ(overHttp->state, RequestState::Finished) << stateName(overHttp->state) << ": " << overHttp->errorMessage.toStdString();
    ASSERT_TRUE(overHttp->response.has_value());
    EXPECT_EQ(overHttp->response->status, 200);
    EXPECT_GT(overHttp->response->body.size(), 1000u);

    // Control: the TLS server answers once its certificate is trusted, so a refusal below is about trust.
    {
        QNetworkAccessManager trusting;
        QNetworkRequest request{QUrl(tls.url("https"))};
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setCaCertificates(QSslCertificate::fromPath(cert));
        request.setSslConfiguration(conf);
        std::unique_ptr<QNetworkReply> reply(trusting.get(request));
        ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }, 15000));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }

    // The app's client trusts what the system trusts: the self-signed server is refused.
    int tlsCalls = 0;
    const auto overHttps = get(http, tls.url("https"), &tlsCalls);
    ASSERT_TRUE(overHttps.has_value()) << "no callback for the refused https request";
    EXPECT_EQ(tlsCalls, 1);
    EXPECT_EQ(overHttps->state, RequestState::Error) << stateName(overHttps->state);
    EXPECT_FALSE(overHttps->response.has_value()) << "a body was delivered: status " << overHttps->response->status;
    EXPECT_TRUE(overHttps->errorMessage.contains(QStringLiteral("SSL"), Qt::CaseInsensitive) ||
                overHttps->errorMessage.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
        << overHttps->errorMessage.toStdString();
}

}  // namespace
}  // namespace md
