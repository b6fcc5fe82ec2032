// Socket.IO client benchmark: our client beside the reference JS client (socket.io-client@4 in
// Node.js), both against the same socket.io@4 server (bench/socketio_bench.mjs).
//
//   socketio_bench [events] [acks]      (defaults 100000 and 2000)
//
// (a) events per second received, decoded (a JSON text argument holding a live entry) and
//     handed to a main-thread handler, from the first event of a burst to the last. Both
//     handlers decode the entry and read its id: ours with md::parseJsonText (and, for
//     comparison, once more with Json::parse), the JS one with JSON.parse;
// (b) emit-with-acknowledgement round trips, one at a time: p50 and p99.
// MATCHDAY_NODE_MODULES names the node_modules directory (default: devserver/node_modules).
#include "platform/qt_socket_factory.h"
#include "platform/socketio_client.h"
#include "fakes/event_loop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <csignal>
#include <sys/prctl.h>

namespace {

using md::waitFor;

using Clock = std::chrono::steady_clock;

QString sourceDir() {
#ifdef MATCHDAY_SOURCE_DIR
    return QStringLiteral(MATCHDAY_SOURCE_DIR);
#else
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
#endif
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

struct Figures {
    double perSecond = 0;
    double perSecondDomParse = 0;  // the handler decodes with Json::parse instead
    double p50us = 0;
    double p99us = 0;
    bool ok = false;
};

Figures measureOurs(const QString& url, int events, int acks) {
    md::QtSocketFactory factory;
    md::SocketOptions o;
    o.url = url;
    auto client = factory.create(o);
    bool connected = false;
    client->onConnect([&] { connected = true; });

    int received = 0;
    int64_t idSum = 0;
    bool domParse = false;
    Clock::time_point first, last;
    client->on("server-sent-update-livescore", [&](const md::Json& args) {
        const std::string& text = args.at(0).get_ref<const std::string&>();
        md::Json record;
        if (domParse) {
            record = md::Json::parse(text, nullptr, false);
        } else if (!md::parseJsonText(text, record)) {
            return;
        }
        if (received == 0) first = Clock::now();
        idSum += record.at("id").get<int64_t>();
        if (++received == events) last = Clock::now();
    });
    client->open();
    Figures f;
    if (!waitFor([&] { return connected; }, 10000)) {
        std::fprintf(stderr, "our client did not connect\n");
        return f;
    }

    const auto burst = [&](int count) {
        received = 0;
        idSum = 0;
        client->emit("bench-stream", md::Json("{\"count\":" + std::to_string(count) + "}"));
        return waitFor([&] { return received == count; }, 120000);
    };
    const int saved = events;
    events = std::min(events, 5000);
    burst(events);  // warm-up
    events = saved;
    if (!burst(events)) {
        std::fprintf(stderr, "our client received %d of %d events\n", received, events);
        return f;
    }
    f.perSecond = events / std::chrono::duration<double>(last - first).count();
    f.ok = idSum == static_cast<int64_t>(events) * (events + 1) / 2;
    domParse = true;
    if (burst(events)) f.perSecondDomParse = events / std::chrono::duration<double>(last - first).count();
    f.ok = f.ok && idSum == static_cast<int64_t>(events) * (events + 1) / 2;

    std::vector<double> rtts;
    rtts.reserve(static_cast<size_t>(acks));
    Clock::time_point start;
    std::function<void()> next = [&] {
        start = Clock::now();
        client->emit("bench-ack", md::Json("{\"n\":" + std::to_string(rtts.size()) + "}"), [&](const md::Json&) {
            rtts.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            if (static_cast<int>(rtts.size()) < acks) next();
        });
    };
    next();
    if (!waitFor([&] { return static_cast<int>(rtts.size()) == acks; }, 120000)) {
        std::fprintf(stderr, "our client got %zu of %d acknowledgements\n", rtts.size(), acks);
        return f;
    }
    f.p50us = percentile(rtts, 0.5);
    f.p99us = percentile(rtts, 0.99);
    client->close();
    return f;
}

Figures measureReference(const QString& node, const QString& script, const QString& url, int events, int acks) {
    QProcess js;
    js.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    js.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    js.start(node, {script, QStringLiteral("client"), url, QString::number(events), QString::number(acks)});
    Figures f;
    if (!js.waitForFinished(300000)) {
        js.kill();
        js.waitForFinished(5000);
        std::fprintf(stderr, "the JS client did not finish\n");
        return f;
    }
    const QByteArray out = js.readAllStandardOutput();
    const qsizetype at = out.indexOf("RESULT ");
    if (at < 0) {
        std::fprintf(stderr, "the JS client printed no result: %s\n", out.constData());
        return f;
    }
    const md::Json r = md::Json::parse(out.mid(at + 7).trimmed().toStdString(), nullptr, false);
    if (!r.is_object()) return f;
    f.perSecond = r.value("perSecond", 0.0);
    f.p50us = r.value("ackP50us", 0.0);
    f.p99us = r.value("ackP99us", 0.0);
    f.ok = r.value("ok", false);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int events = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int acks = argc > 2 ? std::max(1, atoi(argv[2])) : 2000;

    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        std::fprintf(stderr, "node not found on PATH\n");
        return 2;
    }
    QByteArray modules = qgetenv("MATCHDAY_NODE_MODULES");
    if (modules.isEmpty()) modules = (sourceDir() + QStringLiteral("/devserver/node_modules")).toLocal8Bit();
    qputenv("MATCHDAY_NODE_MODULES", modules);
    const QString script = sourceDir() + QStringLiteral("/bench/socketio_bench.mjs");

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server.start(node, {script, QStringLiteral("serve")});
    QByteArray line;
    QElapsedTimer t;
    t.start();
    while (!line.contains('\n') && t.elapsed() < 15000 && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(500);
        line += server.readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        std::fprintf(stderr, "the benchmark server did not start\n");
        server.kill();
        server.waitForFinished(5000);
        return 2;
    }
    const int port = line.mid(5).trimmed().toInt();
    const QString url = QStringLiteral("http://127.0.0.1:%1/socket.io/").arg(port);

    const Figures ours = measureOurs(url, events, acks);
    // The JS client reads a path in its address as a namespace; it uses /socket.io/ by default.
    const Figures ref = measureReference(node, script, QStringLiteral("http://127.0.0.1:%1").arg(port), events, acks);
    server.kill();
    server.waitForFinished(5000);

    std::printf("events: %d per burst, acknowledgements: %d sequential\n", events, acks);
    std::printf("ours  events/s: %.0f%s\n", ours.perSecond, ours.ok ? "" : " (INCOMPLETE)");
    std::printf("js    events/s: %.0f%s\n", ref.perSecond, ref.ok ? "" : " (INCOMPLETE)");
    std::printf("events/s ratio ours/js: %.2f\n", ref.perSecond > 0 ? ours.perSecond / ref.perSecond : 0.0);
    std::printf("ours  events/s with Json::parse in the handler: %.0f (ratio %.2f)\n", ours.perSecondDomParse,
                ref.perSecond > 0 ? ours.perSecondDomParse / ref.perSecond : 0.0);
    std::printf("ours  ack round trip p50: %.1f us, p99: %.1f us\n", ours.p50us, ours.p99us);
    std::printf("js    ack round trip p50: %.1f us, p99: %.1f us\n", ref.p50us, ref.p99us);
    return ours.ok && ref.ok ? 0 : 1;
}
