/*
 * Runs the Node server that the integration tests connect to, and makes a certificate it can
 * serve. start() launches the script as a child process and learns the port from its first output
 * line, which url() then puts into addresses, so url() is useful only after a successful start.
 * Failures come back as text for the test to print.
 */
#include "peers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace md::test {

QString sourceDir() {
#ifdef MATCHDAY_SOURCE_DIR
    return QStringLiteral(MATCHDAY_SOURCE_DIR);
#else
    // From /src/tests/integration/peers.cpp this gives /src/tests/integration/../.., with the dots
    // left in the path.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
#endif
}

QString nodeModules() {
    const QByteArray env = qgetenv("MATCHDAY_NODE_MODULES");
    // A variable that is set but empty counts as unset.
    return env.isEmpty() ? sourceDir() + QStringLiteral("/devserver/node_modules") : QString::fromLocal8Bit(env);
}

QString NodeServer::start(const QStringList& extra, int port) {
    // Ends a previous run first, so one object can be restarted, even on the same port.
    stop();
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) return QStringLiteral("node not found on PATH");
    if (!QFileInfo::exists(nodeModules() + QStringLiteral("/socket.io"))) {
        return QStringLiteral("socket.io is not installed in ") + nodeModules() +
               QStringLiteral(" (npm install in devserver/, or set MATCHDAY_NODE_MODULES)");
    }
    const std::vector<std::pair<std::string, std::string>> env{{"MATCHDAY_NODE_MODULES", nodeModules().toStdString()}};
    std::vector<std::string> args{(sourceDir() + QStringLiteral("/tests/integration/socketio_server.mjs")).toStdString(),
                                  "--port", std::to_string(port)};
    for (const QString& a : extra) args.push_back(a.toStdString());
    if (!process_.start(node.toStdString(), args, env)) return QStringLiteral("node did not start");
    const std::optional<std::string> first = process_.readLine(15000);
    // No line within 15 seconds becomes empty text, which fails the PORT check below.
    const QByteArray line = QByteArray::fromStdString(first.value_or(std::string())).trimmed();
    if (!line.startsWith("PORT ")) return QStringLiteral("server did not report a port: ") + QString::fromUtf8(line);
    // "PORT 41873" gives 41873.
    port_ = line.mid(5).toInt();
    return {};
}

QString NodeServer::url(const char* scheme, const char* path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port_).arg(QLatin1String(path));
}

SelfSignedCertificate::SelfSignedCertificate() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        // Set only here, so skip() tells a missing tool from a failed generation.
        missingTool = true;
        problem = QStringLiteral("openssl not found: no certificate to test with");
        return;
    }
    if (!dir.isValid()) {
        problem = QStringLiteral("no temporary folder for the certificate");
        return;
    }
    cert = dir.filePath(QStringLiteral("cert.pem"));
    key = dir.filePath(QStringLiteral("key.pem"));
    ChildProcess gen;
    // -nodes leaves the key without a passphrase, and the IP subjectAltName matches the address in
    // url(). Success needs exit code 0: an empty result from wait() also counts as failure.
    if (!gen.start(openssl.toStdString(),
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.toStdString(), "-out", cert.toStdString(),
                    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}))
        problem = QStringLiteral("openssl did not start");
    else if (gen.wait(30000) != std::optional<int>(0)) problem = QStringLiteral("openssl could not make a certificate");
}

}  // namespace md::test
