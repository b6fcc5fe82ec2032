#pragma once
// A WebSocket that the test plays the server of: it records what the client opens and sends,
// and lets the test deliver frames, close the link or fail it.
#include "platform/socketio_client.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

namespace md {

class FakeSocketTransport final : public IWebSocketTransport {
public:
    // Outlives the transport, so a test can tell that the client destroyed it.
    struct Record {
        std::vector<QUrl> opened;       // every open() call
        std::vector<std::string> sent;  // every sendText(), as UTF-8
        int closeCalls = 0;
        bool open = false;  // open() called and not closed since
        bool destroyed = false;
    };

    FakeSocketTransport() : record_(std::make_shared<Record>()) {}
    ~FakeSocketTransport() override { record_->destroyed = true; }

    std::shared_ptr<Record> record() const { return record_; }

    // IWebSocketTransport
    void setCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void open(const QUrl& url) override {
        record_->opened.push_back(url);
        record_->open = true;
    }
    void sendText(const QString& text) override { record_->sent.push_back(text.toStdString()); }
    void close() override {
        ++record_->closeCalls;
        record_->open = false;
    }

    // Server side. Nothing is delivered while the client has the transport closed, as with a
    // real socket.
    void serverAccepts() {
        if (auto cb = callbacks_.opened; cb && record_->open) cb();
    }
    void serverText(const std::string& text) {
        if (auto cb = callbacks_.text; cb && record_->open) cb(QString::fromStdString(text));
    }
    void serverBinary(const QByteArray& data) {
        if (auto cb = callbacks_.binary; cb && record_->open) cb(data);
    }
    void serverCloses(int code = 1000, const QString& reason = {}) {
        if (!record_->open) return;
        record_->open = false;
        if (auto cb = callbacks_.closed) cb(code, reason);
    }
    void fail(const QString& message) {
        if (!record_->open) return;
        record_->open = false;
        if (auto cb = callbacks_.error) cb(message);
    }

private:
    std::shared_ptr<Record> record_;
    Callbacks callbacks_;
};

}  // namespace md
