/*
 * Plays an HTTP server on the loopback interface whose replies a test scripts byte by byte. Each
 * accepted socket feeds its data to read(), which cuts it into whole requests, records them and
 * hands each to the script with a PeerConnection that writes straight to that socket. Everything
 * is driven by Qt signals, so the thread needs a running event loop. Call listen() before port()
 * or url(), as the port is known only from then on.
 */
#include "fakes/raw_http_peer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace md::test {

QByteArray PeerRequest::header(const QByteArray& name) const {
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

void PeerConnection::write(const QByteArray& bytes) { socket_->write(bytes); }

// Each line in `extraHeaders` must end in \r\n, because the blank line that ends the head follows
// it directly.
void PeerConnection::answer(int status, const QByteArray& body, const QByteArray& extraHeaders) {
    write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
          QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body);
}

// Sends `size` bytes by repeating `filler`, then `tail`: size 10 with a 4-byte filler writes 4, 4
// and 2. The filler must not be empty, or the count would never fall.
void PeerConnection::stream(qint64 size, const QByteArray& filler, const QByteArray& tail, bool closeAfter) {
    struct Left {
        qint64 bytes;
        bool ended = false;
    };
    // Shared because connect() stores its own copy of the pump, and both copies must count down
    // together.
    auto left = std::make_shared<Left>(Left{size});
    QPointer<QTcpSocket> socket(socket_);
    auto pump = [socket, left, filler, tail, closeAfter, streamed = streamed_] {
        // Writing the tail raises bytesWritten again; `ended` keeps it from being sent twice.
        if (!socket || left->ended) return;
        // Stops queueing at 1 MiB unsent; bytesWritten resumes it, so a huge body never sits in
        // memory whole.
        while (left->bytes > 0 && socket->bytesToWrite() < (1 << 20) && socket->state() == QAbstractSocket::ConnectedState) {
            const qint64 n = std::min<qint64>(left->bytes, filler.size());
            socket->write(filler.constData(), n);
            left->bytes -= n;
            *streamed += n;
        }
        if (left->bytes > 0) return;
        left->ended = true;
        socket->write(tail);
        if (closeAfter) socket->disconnectFromHost();
    };
    QObject::connect(socket_, &QTcpSocket::bytesWritten, socket_, pump);
    pump();
}

void PeerConnection::close() { socket_->disconnectFromHost(); }

// Unlike close(), discards what is still unsent.
void PeerConnection::drop() { socket_->abort(); }

RawHttpPeer::RawHttpPeer(Script script) : script_(std::move(script)), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &RawHttpPeer::accept);
}

RawHttpPeer::~RawHttpPeer() = default;

bool RawHttpPeer::listen() { return server_->listen(QHostAddress::LocalHost, 0); }

int RawHttpPeer::port() const { return server_->serverPort(); }

QString RawHttpPeer::url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }

int RawHttpPeer::countOf(const QByteArray& target) const {
    int n = 0;
    for (const auto& r : requests_) n += r.target == target;
    return n;
}

void RawHttpPeer::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        const int index = ++connections_;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] { read(socket, index); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RawHttpPeer::read(QTcpSocket* socket, int index) {
    // What is not yet a whole request stays in the socket's property until more arrives.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) break;
        PeerRequest r;
        r.connection = index;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        r.method = start.value(0);
        r.target = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) r.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        // Without the header this is 0, so the request ends at its blank line.
        const qsizetype length = r.header("Content-Length").toLongLong();
        // With `end` 100 and a length of 20, waits for 124 bytes.
        if (buffer.size() < end + 4 + length) break;
        r.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        requests_.push_back(r);
        PeerConnection connection(socket, &streamed_);
        script_(connection, requests_.back());
        if (socket->state() != QAbstractSocket::ConnectedState) return;
    }
    socket->setProperty("pending", buffer);
}

}  // namespace md::test
