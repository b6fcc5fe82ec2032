#pragma once
// A plain HTTP/1.1 server on 127.0.0.1 that answers from its own threads, so that a benchmark's
// requests go through the app's real HTTP client and socket: each path prefix has one body, and the
// time its answer's last byte was written is kept (steady clock, comparable with the main thread's).
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>

namespace md::bench {

class LoopbackServer {
public:
    LoopbackServer();   // listens on a free port; exits the process when it cannot
    ~LoopbackServer();  // closes every connection and joins its threads
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT/"
    QString base() const;
    // The answer (status 200, JSON) of every path that starts with `prefix` after the first '/'; the
    // longest prefix wins. Other paths are answered 404.
    void answer(const std::string& prefix, std::string body);
    // When the last byte of the latest answer to a path starting with `prefix` was written.
    std::chrono::steady_clock::time_point lastByteAt(const std::string& prefix) const;
    int answered() const { return answered_; }
    int unknown() const { return unknown_; }

private:
    void acceptLoop();
    void serve(int fd);
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, std::chrono::steady_clock::time_point> written_;
    std::vector<std::thread> connections_;
    std::vector<int> fds_;
    std::atomic<int> answered_{0}, unknown_{0};
};

}  // namespace md::bench
