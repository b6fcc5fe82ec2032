#include "platform/qt_websocket_main_transport.h"

#include "platform/qt_websocket_transport.h"

#include <QAbstractSocket>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

namespace md {

QtMainThreadWebSocketTransport::~QtMainThreadWebSocketTransport() { drop(true); }

void QtMainThreadWebSocketTransport::open(const QUrl& url) {
    drop(true);
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest);
    socket_ = socket;
    limitIncoming(*socket, maxMessageBytes_);
    // Each handler copies its callback first: a callback may close, reopen or destroy the transport.
    QObject::connect(socket, &QWebSocket::connected, socket, [this] {
        if (auto f = callbacks_.opened) f();
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [this](const QString& text) {
        if (maxMessageBytes_ > 0 && text.size() > maxMessageBytes_ / 3) {
            if (const int64_t bytes = SocketIoClient::utf8Size(text); bytes > maxMessageBytes_) {
                if (auto f = callbacks_.oversized) f(bytes);
                return;
            }
        }
        if (auto f = callbacks_.text) f(text);
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [this](const QByteArray& data) {
        if (auto f = callbacks_.binary) f(data);
    });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [this, socket] {
        const int code = static_cast<int>(socket->closeCode());
        const QString reason = socket->closeReason();
        drop(false);
        if (auto f = callbacks_.closed) f(code, reason);
    });
    // Qt 6.4 names the failure signal error(); it is overloaded with the error() getter.
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
                     [this, socket](QAbstractSocket::SocketError error) {
                         const QString message = socket->errorString();
                         drop(false);
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             // The peer went away without a close frame: a close, not a fault.
                             if (auto f = callbacks_.closed) f(QWebSocketProtocol::CloseCodeAbnormalDisconnection, message);
                         } else if (auto f = callbacks_.error) {
                             f(message);
                         }
                     });
    // Certificate problems are failures: without ignoreSslErrors() Qt aborts the handshake; the
    // reason is reported first so that it is not lost in a generic error.
    QObject::connect(socket, &QWebSocket::sslErrors, socket, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& e : errors) texts << e.errorString();
        drop(false);
        if (auto f = callbacks_.error) f(QStringLiteral("TLS: ") + texts.join(QStringLiteral("; ")));
    });
    socket->open(url);
}

void QtMainThreadWebSocketTransport::sendText(const QString& text) {
    if (socket_) socket_->sendTextMessage(text);
}

// Disposes of the current socket without a further event. Graceful lets queued frames and a close
// frame go out first.
void QtMainThreadWebSocketTransport::drop(bool graceful) {
    if (!socket_) return;
    QWebSocket* socket = socket_;
    socket_.clear();
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(3000, socket, &QObject::deleteLater);
        socket->close(QWebSocketProtocol::CloseCodeNormal);
        return;
    }
    socket->abort();
    socket->deleteLater();  // we may be inside one of its signals
}

}  // namespace md
