/*
 * Runs a small blocking HTTP server inside the benchmark's process. One thread accepts connections
 * and gives each its own thread, which reads a request, picks the body by path prefix, writes it
 * and notes the time, then waits for the next request on the same socket. Bodies, times,
 * descriptors and threads are shared under one mutex, while the counters are atomic. Descriptors
 * and finished threads are kept until the destructor, which stops the acceptor before the
 * connections.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace md::bench {

namespace {

// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has gone
// into a false result instead of a SIGPIPE that would end the process.
bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in addr is still 0, so bind lets the system choose a free one, and getsockname
    // reads it back into addr.
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        std::perror("bench: loopback server");
        std::exit(2);
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    // Once the acceptor has ended, no descriptor or thread can be added to the lists walked below.
    acceptor_.join();
    ::close(listen_);
    {
        // The lock is released before the joins, since a connection thread may need it to finish
        // its answer. Descriptors are closed only after the joins, so no thread uses a number that
        // has been reused.
        std::lock_guard lock(mutex_);
        for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : connections_) t.join();
    for (int fd : fds_) ::close(fd);
}

QString LoopbackServer::base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

void LoopbackServer::answer(const std::string& prefix, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[prefix] = std::move(body);
}

std::chrono::steady_clock::time_point LoopbackServer::lastByteAt(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    // Times are filed under the prefix given to answer(), so a full path finds nothing unless
    // registered as such. With no answer yet, the result is the clock's zero time point.
    auto it = written_.find(prefix);
    return it == written_.end() ? std::chrono::steady_clock::time_point{} : it->second;
}

void LoopbackServer::acceptLoop() {
    for (;;) {
        pollfd p{listen_, POLLIN, 0};
        // The 200 ms limit makes the loop look at stopping_ even when no client connects.
        if (::poll(&p, 1, 200) < 0 || stopping_) return;
        if (!(p.revents & POLLIN)) continue;
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (stopping_) return;
            continue;
        }
        // Header and body are sent separately; without TCP_NODELAY the second could be held back
        // until the client acknowledges the first, distorting the timings.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard lock(mutex_);
        fds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    std::string in;
    char chunk[16384];
    for (;;) {
        size_t end;
        while ((end = in.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return;  // the fd is closed by the destructor
            in.append(chunk, size_t(n));
        }
        const std::string head = in.substr(0, end + 4);
        // A body (a form) is read and dropped.
        size_t bodyBytes = 0;
        for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"})
            if (size_t at = head.find(name); at != std::string::npos)
                bodyBytes = std::strtoul(head.c_str() + at + std::strlen(name), nullptr, 10);
        while (in.size() < end + 4 + bodyBytes) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return;
            in.append(chunk, size_t(n));
        }
        // Bytes past this request stay in the buffer as the start of the next one.
        in.erase(0, end + 4 + bodyBytes);

        // The +2 skips the space and the leading slash: "GET /api/x HTTP/1.1" gives 5 and 10, so
        // the path is "api/x".
        const size_t pathAt = head.find(' ') + 2, pathEnd = head.find(' ', pathAt);
        const std::string path = head.substr(pathAt, pathEnd - pathAt);
        std::string body, prefix;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            // The body is copied under the lock so that sending needs none. For "api/match/1",
            // "api/match" beats "api/".
            for (const auto& [p, b] : bodies_)
                if (path.rfind(p, 0) == 0 && (!found || p.size() > prefix.size())) prefix = p, body = b, found = true;
        }
        const std::string status = found ? "200 OK" : "404 Not Found";
        if (!found) body = R"({"status_code":"404"})", ++unknown_;
        const std::string header = "HTTP/1.1 " + status +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\n\r\n";
        if (!sendAll(fd, header.data(), header.size()) || !sendAll(fd, body.data(), body.size())) return;
        // Taken before the lock, so waiting for the mutex does not count.
        const auto at = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(mutex_);
            written_[prefix] = at;
        }
        ++answered_;
        if (head.find("\r\nConnection: close") != std::string::npos) return;
    }
}

}  // namespace md::bench
