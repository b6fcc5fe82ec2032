// What one big socket message costs: the peak resident memory while our Socket.IO client, with
// either Qt transport, meets a text message above its size limit from a socket.io@4 server
// (bench/socketio_bench.mjs), and what became of the message and the connection.
//
//   socket_memory_bench                              every case below, each in a fresh process
//   socket_memory_bench --case THREAD BYTES FRAGMENT one case in this process (THREAD main or
//                                                    network; FRAGMENT 0: one frame), prints RESULT
//
// Cases: 40,000,000 characters in one frame (the demo backend's `huge` fault) and in frames of
// 64 KiB, 1.5 MiB in one frame (above the 1 MiB limit, still read), and 512 KiB (delivered).
// "peak": the highest resident memory (VmHWM, reset through /proc/self/clear_refs with the
// connection up and the heap trimmed) above the resident memory just before the request.
// MATCHDAY_NODE_MODULES names the node_modules directory (default: devserver/node_modules).
#include "fakes/event_loop.h"
#include "node_peer.h"
#include "platform/qt_socket_factory.h"
#include "view_harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using md::waitFor;
using md::bench::resetPeak;
using md::bench::statusMiB;

// What became of a message, as its RESULT figure.
enum Outcome { Delivered = 0, DroppedLinkUp = 1, ClosedAndReconnected = 2, Nothing = 3 };

const char* outcomeText(int o) {
    switch (o) {
    case Delivered: return "delivered, same connection";
    case DroppedLinkUp: return "dropped, same connection";
    case ClosedAndReconnected: return "connection closed, reconnected";
    default: return "NO END within 60 s";
    }
}

int runCase(const QString& url, md::QtSocketFactory::Thread thread, int64_t bytes, int fragment) {
    QString closeLine;
    md::QtSocketFactory factory([&](const QString& line) {
        if (line.contains(QLatin1String("disconnected:"))) closeLine = line;
    });
    factory.setSocketThread(thread);
    md::SocketOptions o;
    o.url = url;
    auto client = factory.create(o);
    int connects = 0, disconnects = 0;
    bool delivered = false, ended = false;
    client->onConnect([&] { ++connects; });
    client->onDisconnect([&](const QString&) { ++disconnects; });
    client->on("big-text", [&](const md::Json&) { delivered = true; });
    client->on("bench-big-end", [&](const md::Json&) { ended = true; });
    client->open();
    if (!waitFor([&] { return connects == 1; }, 10000)) {
        std::fprintf(stderr, "the client did not connect\n");
        return 1;
    }
    waitFor([] { return false; }, 300);
    resetPeak();
    const double before = statusMiB("VmRSS");
    QElapsedTimer t;
    t.start();
    client->emit("bench-big",
                 md::Json("{\"bytes\":" + std::to_string(bytes) + ",\"fragment\":" + std::to_string(fragment) + "}"));
    const bool done = waitFor([&] { return (ended && disconnects == 0) || (disconnects > 0 && connects >= 2); }, 60000);
    const double ms = double(t.elapsed());
    waitFor([] { return false; }, 300);
    const double peak = statusMiB("VmHWM");
    const double after = statusMiB("VmRSS");
    const Outcome outcome = !done ? Nothing : disconnects ? ClosedAndReconnected : delivered ? Delivered : DroppedLinkUp;
    if (!closeLine.isEmpty()) std::printf("CLOSE %s\n", qPrintable(closeLine));
    md::bench::printResult({peak - before, after - before, double(outcome), ms});
    client->close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 5 && std::strcmp(argv[1], "--case") == 0) {
        const auto thread =
            std::strcmp(argv[2], "network") == 0 ? md::QtSocketFactory::Thread::Network : md::QtSocketFactory::Thread::Main;
        return runCase(QString::fromLocal8Bit(argv[5]), thread, std::atoll(argv[3]), std::atoi(argv[4]));
    }

    QProcess server;
    const int port = md::bench::startPeer(server);
    if (port == 0) return 2;
    const QString url = QStringLiteral("http://127.0.0.1:%1/socket.io/").arg(port);

    struct Case {
        const char* name;
        int64_t bytes;
        int fragment;
    };
    const Case cases[] = {{"40,000,000 chars, one frame", 40'000'000, 0},
                          {"40,000,000 chars, 64 KiB frames", 40'000'000, 64 * 1024},
                          {"1.5 MiB, one frame", 3 << 19, 0},
                          {"512 KiB, one frame", 512 << 10, 0}};
    std::printf("A big text message from the server: peak resident memory above the level before it (fresh process each)\n");
    std::printf("  %-34s %-8s %10s %10s %8s   %s\n", "message", "thread", "peak MiB", "after MiB", "ms", "what became of it");
    bool ok = true;
    for (const Case& c : cases) {
        for (const char* thread : {"main", "network"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), QString::fromLatin1(thread),
                                                                  QString::number(c.bytes), QString::number(c.fragment), url});
            child.waitForFinished(120000);
            const QByteArray out = child.readAllStandardOutput();
            const auto r = md::bench::readResult(out, 4);
            if (!r) {
                std::fprintf(stderr, "socket_memory_bench --case %s %s failed: %s\n", thread, c.name, out.constData());
                ok = false;
                continue;
            }
            const double peak = (*r)[0], after = (*r)[1], outcome = (*r)[2], ms = (*r)[3];
            QByteArray close;
            if (const qsizetype cl = out.indexOf("CLOSE "); cl >= 0) close = out.mid(cl + 6, out.indexOf('\n', cl) - cl - 6);
            std::printf("  %-34s %-8s %10.1f %10.1f %8.0f   %s%s%s\n", c.name, thread, peak, after, ms, outcomeText(int(outcome)),
                        close.isEmpty() ? "" : ": ", close.constData());
            ok = ok && int(outcome) != Nothing;
        }
    }
    server.kill();
    server.waitForFinished(5000);
    return ok ? 0 : 1;
}
