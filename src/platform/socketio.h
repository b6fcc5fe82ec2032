#pragma once
// Socket.IO client seam (Engine.IO 4 / Socket.IO 5 over WebSocket). Every handler runs on the main
// thread, one event at a time, in arrival order.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include "platform/json.h"

namespace md {

struct SocketOptions {
    QString url;                                     // ws(s):// or http(s):// address with its path, e.g. .../socket.io/
    std::vector<std::pair<QString, QString>> query;  // extra query parameters ("token")
    bool reconnection = true;
    // Connection attempts (the first one included) within any 60 s; when the next one would pass
    // it the client stops instead (stopped handlers). 0: no bound.
    int reconnectionAttemptsPerMinute = 0;
    int reconnectionDelayMs = 1000;
    int reconnectionDelayMaxMs = 5000;
    double randomizationFactor = 0.5;
    int timeoutMs = 20000;  // connection time-out
    // Incoming messages larger than this (UTF-8 bytes) are dropped before they are decoded, with a
    // log line; the connection stays up. Over twice this the Qt WebSocket refuses them unread and
    // the connection closes (1009) and reconnects. Either way the oversized handlers hear of it.
    int64_t maxMessageBytes = 1 << 20;
};

class ISocketClient {
public:
    using EventHandler = std::function<void(const Json& args)>;  // args is always a JSON array
    using AckHandler = std::function<void(const Json& args)>;

    virtual ~ISocketClient() = default;
    virtual void on(const std::string& event, EventHandler handler) = 0;
    virtual void onConnect(std::function<void()> handler) = 0;
    virtual void onError(std::function<void(const QString& message)> handler) = 0;
    virtual void onDisconnect(std::function<void(const QString& reason)> handler) = 0;
    // A message above SocketOptions::maxMessageBytes came and was not read: dropped (bytes is its
    // size; the link stays up) or refused by closing the link (WebSocket close 1009, bytes -1; the
    // disconnect handlers have heard of the close first).
    virtual void onOversized(std::function<void(int64_t bytes)> handler) = 0;
    // The client gave up by itself and will not reconnect: the attempts' bound was reached, the
    // server disconnected it, or reconnection is off. Runs after the error or disconnect handlers
    // of the failure that ended it; never after close().
    virtual void onStopped(std::function<void(const QString& reason)> handler) = 0;
    virtual void open() = 0;
    virtual void close() = 0;  // final: stops reconnection for good
    virtual void emit(const std::string& event, const Json& args, AckHandler ack = {}) = 0;
    virtual bool connected() const = 0;
};

class ISocketFactory {
public:
    virtual ~ISocketFactory() = default;
    virtual std::unique_ptr<ISocketClient> create(const SocketOptions& options) = 0;
};

}  // namespace md
