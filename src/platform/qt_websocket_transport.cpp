#include "platform/qt_websocket_transport.h"

#include <QAbstractSocket>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QWebSocket>

namespace md {

QtWebSocketTransport::QtWebSocketTransport() = default;

QtWebSocketTransport::~QtWebSocketTransport() { drop(true); }

void QtWebSocketTransport::drop(bool graceful) {
    if (!socket_) return;
    QWebSocket* socket = socket_;
    socket_.clear();
    // Nothing of this socket may reach us again.
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        // Let queued frames (a parting DISCONNECT packet) and the close frame go out; the socket
        // disposes of itself when the peer answers, or after a grace period.
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(3000, socket, &QObject::deleteLater);
        socket->close(QWebSocketProtocol::CloseCodeNormal);
        return;
    }
    socket->abort();
    // We may be inside one of the socket's own signals: let the event loop delete it.
    socket->deleteLater();
}

void QtWebSocketTransport::open(const QUrl& url) {
    drop(true);
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest);
    socket_ = socket;
    // Each callback is copied before it runs: the callee may destroy this transport.
    QObject::connect(socket, &QWebSocket::connected, socket, [this] {
        if (auto cb = callbacks_.opened) cb();
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [this](const QString& text) {
        if (auto cb = callbacks_.text) cb(text);
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [this](const QByteArray& data) {
        if (auto cb = callbacks_.binary) cb(data);
    });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [this, socket] {
        const int code = static_cast<int>(socket->closeCode());
        const QString reason = socket->closeReason();
        drop(false);
        if (auto cb = callbacks_.closed) cb(code, reason);
    });
    // Qt 6.4 names the failure signal error(); it is overloaded with the error() getter.
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
                     [this, socket](QAbstractSocket::SocketError error) {
                         const QString message = socket->errorString();
                         drop(false);
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             // The peer went away without a close frame: a close, not a fault.
                             if (auto cb = callbacks_.closed) cb(QWebSocketProtocol::CloseCodeAbnormalDisconnection, message);
                             return;
                         }
                         if (auto cb = callbacks_.error) cb(message);
                     });
    // Certificate problems are failures. Not calling ignoreSslErrors() makes Qt abort the
    // handshake; we report it first so that the reason is not lost in a generic error.
    QObject::connect(socket, &QWebSocket::sslErrors, socket, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& e : errors) texts << e.errorString();
        drop(false);
        if (auto cb = callbacks_.error) cb(QStringLiteral("TLS: ") + texts.join(QStringLiteral("; ")));
    });
    socket->open(url);
}

void QtWebSocketTransport::sendText(const QString& text) {
    if (socket_) socket_->sendTextMessage(text);
}

void QtWebSocketTransport::close() { drop(true); }

}  // namespace md
