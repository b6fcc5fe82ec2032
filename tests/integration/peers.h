#pragma once
// The real peers of the integration tests: tests/integration/socketio_server.mjs (socket.io@4, and
// HTTP(S) for the socket.io client script), and a self-signed certificate for it.
#include "fakes/child_process.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace md::test {

QString sourceDir();
QString nodeModules();  // MATCHDAY_NODE_MODULES, else devserver/node_modules

class NodeServer {
public:
    ~NodeServer() { stop(); }

    // Starts the server and waits for its port; empty text on success, else the reason.
    QString start(const QStringList& extra = {}, int port = 0);
    void stop() { process_.kill(); }
    void signal(int sig) { process_.signal(sig); }

    int port() const { return port_; }
    // scheme://127.0.0.1:port + path
    QString url(const char* scheme = "http", const char* path = "/socket.io/") const;

private:
    ChildProcess process_;
    int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 (also as its subjectAltName) and its key, made by openssl
// in a temporary folder of their own. `problem` is empty on success, else the reason; skip() says
// that openssl is not installed.
struct SelfSignedCertificate {
    SelfSignedCertificate();
    bool skip() const { return missingTool; }

    QTemporaryDir dir;
    QString cert, key, problem;
    bool missingTool = false;
};

}  // namespace md::test
