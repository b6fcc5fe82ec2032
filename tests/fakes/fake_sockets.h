#pragma once
// A Socket.IO client that records what the app asks of it, and lets a test play the server.
//
//   FakeSocketFactory sockets;             // platform.sockets = &sockets
//   ... open the screen ...
//   FakeSocketClient* c = sockets.last();
//   c->serverSends("server-sent-livescore-permission", Json::array({true}));
#include "platform/socketio.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace md {

class FakeSocketClient : public ISocketClient {
public:
    struct Emitted {
        std::string event;
        Json args;
        // Kept so that a test can call it and play the server's acknowledgement.
        AckHandler ack;
    };

    explicit FakeSocketClient(SocketOptions o, std::shared_ptr<bool> alive) : options(std::move(o)), alive_(std::move(alive)) {}
    // The flag outlives the client because the factory shares it, so the factory can tell that its
    // pointer is stale without touching it.
    ~FakeSocketClient() override { *alive_ = false; }

    void on(const std::string& event, EventHandler handler) override {
        subscriptions.push_back(event);
        handlers_[event].push_back(std::move(handler));
    }
    void onConnect(std::function<void()> h) override {
        subscriptions.push_back("connect");
        connectHandlers_.push_back(std::move(h));
    }
    void onError(std::function<void(const QString&)> h) override {
        subscriptions.push_back("error");
        errorHandlers_.push_back(std::move(h));
    }
    void onDisconnect(std::function<void(const QString&)> h) override {
        subscriptions.push_back("disconnect");
        disconnectHandlers_.push_back(std::move(h));
    }
    void onOversized(std::function<void(int64_t)> h) override {
        subscriptions.push_back("oversized");
        oversizedHandlers_.push_back(std::move(h));
    }
    void onStopped(std::function<void(const QString&)> h) override {
        subscriptions.push_back("stopped");
        stoppedHandlers_.push_back(std::move(h));
    }
    void open() override { ++opens; }
    void close() override {
        ++closes;
        closed = true;
    }
    void emit(const std::string& event, const Json& args, AckHandler ack = {}) override {
        emitted.push_back({event, args, std::move(ack)});
    }
    bool connected() const override { return opens > 0 && !closed; }

    // The server's side. Nothing reaches a closed connection, also not the handlers after the one
    // that closed it.
    void serverSends(const std::string& event, const Json& args) {
        if (closed) return;
        auto handlers = handlers_[event];
        for (auto& h : handlers)
            if (!closed) h(args);
    }
    void serverConnects() {
        if (closed) return;
        auto handlers = connectHandlers_;
        for (auto& h : handlers)
            if (!closed) h();
    }
    void serverFails(const QString& message) {
        if (closed) return;
        auto handlers = errorHandlers_;
        for (auto& h : handlers)
            if (!closed) h(message);
    }
    // The link is lost (the client goes on to reconnect).
    void serverDrops(const QString& reason = QStringLiteral("transport close")) {
        if (closed) return;
        auto handlers = disconnectHandlers_;
        for (auto& h : handlers)
            if (!closed) h(reason);
    }
    // A message above the size limit: dropped unread (bytes), or the link closed for it (-1).
    void serverSendsTooLarge(int64_t bytes) {
        if (closed) return;
        auto handlers = oversizedHandlers_;
        for (auto& h : handlers)
            if (!closed) h(bytes);
    }
    // The client gives up reconnecting.
    void clientStops(const QString& reason) {
        if (closed) return;
        auto handlers = stoppedHandlers_;
        for (auto& h : handlers)
            if (!closed) h(reason);
    }
    std::vector<Emitted> emittedAs(const std::string& event) const {
        std::vector<Emitted> out;
        for (const auto& e : emitted)
            if (e.event == event) out.push_back(e);
        return out;
    }

    SocketOptions options;
    std::vector<std::string> subscriptions;
    std::vector<Emitted> emitted;
    int opens = 0;
    int closes = 0;
    bool closed = false;

private:
    std::shared_ptr<bool> alive_;
    std::map<std::string, std::vector<EventHandler>> handlers_;
    std::vector<std::function<void()>> connectHandlers_;
    std::vector<std::function<void(const QString&)>> errorHandlers_;
    std::vector<std::function<void(const QString&)>> disconnectHandlers_;
    std::vector<std::function<void(int64_t)>> oversizedHandlers_;
    std::vector<std::function<void(const QString&)>> stoppedHandlers_;
};

class FakeSocketFactory : public ISocketFactory {
public:
    std::unique_ptr<ISocketClient> create(const SocketOptions& options) override {
        auto alive = std::make_shared<bool>(true);
        auto c = std::make_unique<FakeSocketClient>(options, alive);
        // Must stay in step with `alives`: the same index in both lists means the same client.
        clients.push_back(c.get());
        alives.push_back(alive);
        return c;
    }
    // The newest client, or nullptr when it has been destroyed (or none was made).
    FakeSocketClient* last() const { return clients.empty() || !*alives.back() ? nullptr : clients.back(); }
    // An index never handed out counts as not alive.
    bool alive(size_t i) const { return i < alives.size() && *alives[i]; }
    // Not owned, and entries are not removed when a client dies; check alive(i) before using one.
    std::vector<FakeSocketClient*> clients;
    std::vector<std::shared_ptr<bool>> alives;
};

}  // namespace md
