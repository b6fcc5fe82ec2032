#pragma once
// A raw HTTP/1.1 peer on loopback for tests and benchmarks that need a server misbehaving in ways
// no real server library allows: it reads each request (header and Content-Length body) and hands
// it to a script that writes whatever bytes it likes, streams a body of any size without holding
// it, holds the connection open or drops it.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace md::test {

struct PeerRequest {
    QByteArray method;
    QByteArray target;                             // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;  // in order, names as sent
    QByteArray body;
    int connection = 0;  // 1 for the first connection accepted, and so on

    QByteArray header(const QByteArray& name) const;  // first value, name without regard to case
};

class PeerConnection {
public:
    PeerConnection(QTcpSocket* socket, qint64* streamed) : socket_(socket), streamed_(streamed) {}
    void write(const QByteArray& bytes);
    // A complete answer with Content-Length.
    void answer(int status, const QByteArray& body, const QByteArray& extraHeaders = {});
    // Writes `size` bytes of `filler`, repeated, as the socket drains (at most ~1 MiB queued), then
    // `tail`, then closes the connection when `closeAfter`.
    void stream(qint64 size, const QByteArray& filler, const QByteArray& tail = {}, bool closeAfter = false);
    void close();  // closes once everything queued is written
    void drop();   // closes at once, without writing what is queued

private:
    QTcpSocket* socket_;
    qint64* streamed_;
};

class RawHttpPeer : public QObject {
public:
    using Script = std::function<void(PeerConnection&, const PeerRequest&)>;

    explicit RawHttpPeer(Script script);
    ~RawHttpPeer() override;

    bool listen();  // on 127.0.0.1, a free port
    int port() const;
    QString url(const QString& path = QStringLiteral("/")) const;  // http://127.0.0.1:port + path
    // Every request read so far, in arrival order.
    const std::vector<PeerRequest>& requests() const { return requests_; }
    int countOf(const QByteArray& target) const;
    int connections() const { return connections_; }
    qint64 streamed() const { return streamed_; }  // bytes written by stream() so far

private:
    void accept();
    void read(QTcpSocket* socket, int index);

    Script script_;
    QTcpServer* server_;
    std::vector<PeerRequest> requests_;
    int connections_ = 0;
    qint64 streamed_ = 0;
};

}  // namespace md::test
