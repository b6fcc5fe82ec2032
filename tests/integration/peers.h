#pragma once
// The real peers of the integration tests: tests/integration/socketio_server.mjs (socket.io@4, and
// HTTP(S) for the socket.io client script), and a self-signed certificate for it.
#include "fakes/child_process.h"

#include <QString>
#include <QStringList>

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

// Makes a self-signed certificate for 127.0.0.1 (also as its subjectAltName) and its key in dir.
// Empty text on success, else the reason; "skip: ..." when openssl is not installed.
QString makeSelfSignedCertificate(const QString& dir, QString* cert, QString* key);

}  // namespace md::test
