#include "platform/qt_websocket_transport.h"

#include "platform/thread_wake.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QSslError>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <mutex>
#include <vector>

namespace md {

int64_t refusalBytes(int64_t maxMessageBytes) { return maxMessageBytes > 0 ? 2 * maxMessageBytes : kUnlimitedRefusalBytes; }

// The socket's read buffer stays unbounded on purpose: a frame is read only once all of it is
// buffered, so with a smaller buffer a frame larger than it never arrives and the link stalls
// behind it (Qt 6.4: a 512 KiB text behind setReadBufferSize(64 KiB) was never delivered).
void limitIncoming(QWebSocket& socket, int64_t maxMessageBytes) {
    const auto bytes = quint64(refusalBytes(maxMessageBytes));
    socket.setMaxAllowedIncomingFrameSize(bytes);
    socket.setMaxAllowedIncomingMessageSize(bytes);
}

namespace {

struct Event {
    enum class Type { Opened, Text, Binary, Closed, Error, Oversized };
    Type type = Type::Opened;
    uint64_t link = 0;
    QString text;  // Text: the frame; Closed: the reason; Error: the message
    QByteArray binary;
    int code = 0;       // Closed
    int64_t bytes = 0;  // Oversized
};

Event makeEvent(Event::Type type, uint64_t link, QString text = {}) {
    Event ev;
    ev.type = type;
    ev.link = link;
    ev.text = std::move(text);
    return ev;
}

// What the main thread asks of the network thread.
struct Command {
    enum class Type { Open, Send, Close, Shutdown };
    Type type = Type::Open;
    uint64_t link = 0;
    QUrl url;      // Open
    QString text;  // Send
};

}  // namespace

// Both directions hand their items over under one mutex and then wake the other thread; the
// wake carries nothing.
struct QtWebSocketTransport::Shared {
    std::mutex mutex;
    std::vector<Event> queue;  // network thread -> main thread
    bool wakePending = false;
    std::vector<Command> commands;  // main thread -> network thread
    ThreadWake mainWake;            // listened to by the main thread
    ThreadWake networkWake;         // listened to by the network thread

    // Main thread only.
    Callbacks callbacks;
    uint64_t link = 0;  // the current link; events of earlier ones are stale
    bool alive = true;
};

namespace {

using Shared = QtWebSocketTransport::Shared;

// Main thread: hands a command to the network thread.
void command(Shared& shared, Command c) {
    {
        std::lock_guard lock(shared.mutex);
        shared.commands.push_back(std::move(c));
    }
    shared.networkWake.wake();
}

// Main thread: delivers what the network thread queued.
void deliver(const std::shared_ptr<Shared>& shared) {
    std::vector<Event> batch;
    {
        std::lock_guard lock(shared->mutex);
        batch.swap(shared->queue);
        shared->wakePending = false;
    }
    for (Event& ev : batch) {
        // A callback may close, reopen or destroy the transport: check before each event.
        if (!shared->alive) return;
        if (ev.link != shared->link) continue;
        const auto& cb = shared->callbacks;
        switch (ev.type) {
        case Event::Type::Opened:
            if (auto f = cb.opened) f();
            break;
        case Event::Type::Text:
            if (auto f = cb.text) f(ev.text);
            break;
        case Event::Type::Binary:
            if (auto f = cb.binary) f(ev.binary);
            break;
        case Event::Type::Closed:
            if (auto f = cb.closed) f(ev.code, ev.text);
            break;
        case Event::Type::Error:
            if (auto f = cb.error) f(ev.text);
            break;
        case Event::Type::Oversized:
            if (auto f = cb.oversized) f(ev.bytes);
            break;
        }
    }
}

}  // namespace

// Everything in here runs on the network thread.
class QtWebSocketTransport::Network final : public QObject {
public:
    Network(std::shared_ptr<Shared> shared, int64_t maxMessageBytes)
        : shared_(std::move(shared)), maxMessageBytes_(maxMessageBytes) {}

    // On the network thread, as it starts.
    void start() {
        shared_->networkWake.listen([this] { runCommands(); });
    }

    void open(const QUrl& url, uint64_t link) {
        drop(true);
        link_ = link;
        auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        socket_ = socket;
        limitIncoming(*socket, maxMessageBytes_);
        connect(socket, &QWebSocket::connected, this, [this, link] { post(makeEvent(Event::Type::Opened, link)); });
        connect(socket, &QWebSocket::textMessageReceived, this, [this, link](const QString& text) {
            // Dropped here, before the main thread sees a byte of it.
            if (maxMessageBytes_ > 0 && text.size() > maxMessageBytes_ / 3) {
                if (const int64_t bytes = SocketIoClient::utf8Size(text); bytes > maxMessageBytes_) {
                    Event ev = makeEvent(Event::Type::Oversized, link);
                    ev.bytes = bytes;
                    post(std::move(ev));
                    return;
                }
            }
            post(makeEvent(Event::Type::Text, link, text));
        });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, link](const QByteArray& data) {
            Event ev = makeEvent(Event::Type::Binary, link);
            ev.binary = data;
            post(std::move(ev));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, link, socket] {
            Event ev = makeEvent(Event::Type::Closed, link, socket->closeReason());
            ev.code = static_cast<int>(socket->closeCode());
            drop(false);
            post(std::move(ev));
        });
        // Qt 6.4 names the failure signal error(); it is overloaded with the error() getter.
        connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                [this, link, socket](QAbstractSocket::SocketError error) {
                    Event ev = makeEvent(Event::Type::Error, link, socket->errorString());
                    if (error == QAbstractSocket::RemoteHostClosedError) {
                        // The peer went away without a close frame: a close, not a fault.
                        ev.type = Event::Type::Closed;
                        ev.code = QWebSocketProtocol::CloseCodeAbnormalDisconnection;
                    }
                    drop(false);
                    post(std::move(ev));
                });
        // Certificate problems are failures. Not calling ignoreSslErrors() makes Qt abort the
        // handshake; we report it first so that the reason is not lost in a generic error.
        connect(socket, &QWebSocket::sslErrors, this, [this, link](const QList<QSslError>& errors) {
            QStringList texts;
            for (const QSslError& e : errors) texts << e.errorString();
            drop(false);
            post(makeEvent(Event::Type::Error, link, QStringLiteral("TLS: ") + texts.join(QStringLiteral("; "))));
        });
        socket->open(url);
    }

    void send(const QString& text, uint64_t link) {
        if (socket_ && link == link_) socket_->sendTextMessage(text);
    }

    void close(uint64_t link) {
        if (link >= link_) drop(true);
    }

private:
    void runCommands() {
        std::vector<Command> commands;
        {
            std::lock_guard lock(shared_->mutex);
            commands.swap(shared_->commands);
        }
        for (Command& c : commands) {
            switch (c.type) {
            case Command::Type::Open: open(c.url, c.link); break;
            case Command::Type::Send: send(c.text, c.link); break;
            case Command::Type::Close: close(c.link); break;
            case Command::Type::Shutdown:
                shutdown();
                shared_->networkWake.stop();
                QThread::currentThread()->quit();
                return;
            }
        }
    }

    // Before the thread ends: let a parting packet and the close frame out as far as possible.
    void shutdown() {
        if (socket_) {
            QWebSocket* socket = socket_;
            socket_.clear();
            disconnect(socket, nullptr, this, nullptr);
            if (socket->state() == QAbstractSocket::ConnectedState) {
                socket->close(QWebSocketProtocol::CloseCodeNormal);
                socket->flush();
            } else {
                socket->abort();
            }
            delete socket;
        }
    }

    // Disposes of the current socket without a further event. Graceful lets queued frames and a
    // close frame go out first.
    void drop(bool graceful) {
        if (!socket_) return;
        QWebSocket* socket = socket_;
        socket_.clear();
        disconnect(socket, nullptr, this, nullptr);
        if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(3000, socket, &QObject::deleteLater);
            socket->close(QWebSocketProtocol::CloseCodeNormal);
            return;
        }
        socket->abort();
        socket->deleteLater();  // we may be inside one of its signals
    }

    // Events are gathered while the socket works through what one read brought in, and handed
    // over together: one wake-up of the main thread per batch, not per frame.
    void post(Event ev) {
        pending_.push_back(std::move(ev));
        if (flushScheduled_) return;
        flushScheduled_ = true;
        QMetaObject::invokeMethod(
            this, [this] { flush(); }, Qt::QueuedConnection);
    }

    void flush() {
        flushScheduled_ = false;
        if (pending_.empty()) return;
        bool wake = false;
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->queue.empty()) {
                shared_->queue.swap(pending_);
            } else {
                for (Event& ev : pending_) shared_->queue.push_back(std::move(ev));
                pending_.clear();
            }
            wake = !shared_->wakePending;
            shared_->wakePending = true;
        }
        if (wake) shared_->mainWake.wake();
    }

    std::shared_ptr<Shared> shared_;
    int64_t maxMessageBytes_;
    QPointer<QWebSocket> socket_;
    uint64_t link_ = 0;
    std::vector<Event> pending_;
    bool flushScheduled_ = false;
};

QtWebSocketTransport::QtWebSocketTransport(int64_t maxMessageBytes) : shared_(std::make_shared<Shared>()) {
    // The listener holds the shared state only weakly: a callback may destroy the transport.
    shared_->mainWake.listen([weak = std::weak_ptr<Shared>(shared_)] {
        if (auto shared = weak.lock()) deliver(shared);
    });
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("socket.io network"));
    network_ = new Network(shared_, maxMessageBytes);
    network_->moveToThread(thread_);
    Network* network = network_;
    QObject::connect(
        thread_, &QThread::started, network_, [network] { network->start(); }, Qt::DirectConnection);
    QObject::connect(thread_, &QThread::finished, network_, &QObject::deleteLater);
    thread_->start();
}

QtWebSocketTransport::~QtWebSocketTransport() {
    shared_->alive = false;
    ++shared_->link;
    command(*shared_, {Command::Type::Shutdown, 0, {}, {}});
    thread_->wait();
    delete thread_;
}

void QtWebSocketTransport::setCallbacks(Callbacks callbacks) { shared_->callbacks = std::move(callbacks); }

void QtWebSocketTransport::open(const QUrl& url) {
    const uint64_t link = ++shared_->link;
    command(*shared_, {Command::Type::Open, link, url, {}});
}

void QtWebSocketTransport::sendText(const QString& text) { command(*shared_, {Command::Type::Send, shared_->link, {}, text}); }

void QtWebSocketTransport::close() {
    const uint64_t link = ++shared_->link;
    command(*shared_, {Command::Type::Close, link, {}, {}});
}

}  // namespace md
