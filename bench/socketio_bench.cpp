// Socket.IO client benchmark: our client beside the reference JS client (socket.io-client@4 in
// Node.js), both against the same socket.io@4 server (bench/socketio_bench.mjs).
//
//   socketio_bench [events] [acks] [rounds]      (defaults 100000, 2000 and 5)
//
// (a) events per second received, decoded (a JSON text argument holding a live entry) and
//     handed to a main-thread handler, from the first event of a burst to the last. Both
//     handlers decode the entry and read its id: ours with md::parseJsonText (and, for
//     comparison, once more with Json::parse), the JS one with JSON.parse;
// (b) CPU time per event: the process's CPU time (every thread, user and system) from the
//     request for the burst to its last event, over the events;
// (c) emit-with-acknowledgement round trips, one at a time: p50 and p99.
// The two clients take turns, round by round (ours, then the JS client in a fresh Node.js
// process); each figure is the median over the rounds, each ratio the median of the rounds' ratios.
// MATCHDAY_NODE_MODULES names the node_modules directory (default: devserver/node_modules).
#include "fakes/event_loop.h"
#include "node_peer.h"
#include "platform/qt_socket_factory.h"
#include "platform/socketio_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/prctl.h>
#include <csignal>

namespace {

using md::waitFor;

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Figures {
    double perSecond = 0;
    double cpuUsPerEvent = 0;
    double perSecondDomParse = 0;  // the handler decodes with Json::parse instead
    double p50us = 0;
    double p99us = 0;
    bool ok = false;
};

Figures measureOurs(const QString& url, int events, int acks, md::QtSocketFactory::Thread thread) {
    md::QtSocketFactory factory;
    factory.setSocketThread(thread);
    md::SocketOptions o;
    o.url = url;
    auto client = factory.create(o);
    bool connected = false;
    client->onConnect([&] { connected = true; });

    int received = 0;
    int64_t idSum = 0;
    bool domParse = false;
    Clock::time_point first, last;
    double cpuStart = 0, cpuLast = 0;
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
        if (++received == events) {
            last = Clock::now();
            cpuLast = cpuSeconds();
        }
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
        cpuStart = cpuSeconds();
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
    f.cpuUsPerEvent = (cpuLast - cpuStart) * 1e6 / events;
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
    f.cpuUsPerEvent = r.value("cpuUsPerEvent", 0.0);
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
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;

    QProcess server;
    const int port = md::bench::startPeer(server);
    if (port == 0) return 2;
    const QString node = md::bench::nodeExecutable();
    const QString script = md::bench::peerScript();
    const QString url = QStringLiteral("http://127.0.0.1:%1/socket.io/").arg(port);

    // Our client twice, its WebSocket on a network thread and on the main thread, and the JS client.
    std::vector<Figures> net, main, ref;
    for (int round = 0; round < rounds; ++round) {
        net.push_back(measureOurs(url, events, acks, md::QtSocketFactory::Thread::Network));
        main.push_back(measureOurs(url, events, acks, md::QtSocketFactory::Thread::Main));
        // The JS client reads a path in its address as a namespace; it uses /socket.io/ by default.
        ref.push_back(measureReference(node, script, QStringLiteral("http://127.0.0.1:%1").arg(port), events, acks));
    }
    server.kill();
    server.waitForFinished(5000);

    bool ok = true;
    auto med = [](const std::vector<Figures>& v, double Figures::*field) {
        std::vector<double> x;
        for (const Figures& f : v) x.push_back(f.*field);
        return percentile(x, 0.5);
    };
    // The median of the rounds' ratios ours/js (or js/ours).
    auto ratio = [&](const std::vector<Figures>& ours, double Figures::*field, bool oursOverRef) {
        std::vector<double> x;
        for (size_t i = 0; i < ours.size(); ++i) {
            const double a = ours[i].*field, b = ref[i].*field;
            if (a > 0 && b > 0) x.push_back(oursOverRef ? a / b : b / a);
        }
        return x.empty() ? 0.0 : percentile(x, 0.5);
    };
    for (size_t i = 0; i < ref.size(); ++i) ok = ok && net[i].ok && main[i].ok && ref[i].ok;
    std::printf("events: %d per burst, acknowledgements: %d sequential, %d rounds taken in turn (medians)%s\n", events, acks,
                rounds, ok ? "" : " (SOME ROUND INCOMPLETE)");
    const std::pair<const char*, const std::vector<Figures>*> clients[] = {{"ours (network thread)", &net},
                                                                           {"ours (main thread)   ", &main}};
    for (const auto& [name, ours] : clients) {
        std::printf("%s events/s: %.0f (%.2fx js)   cpu per event: %.2f us, js/ours %.2f (target >= 2)\n", name,
                    med(*ours, &Figures::perSecond), ratio(*ours, &Figures::perSecond, true), med(*ours, &Figures::cpuUsPerEvent),
                    ratio(*ours, &Figures::cpuUsPerEvent, false));
        std::printf("%s ack round trip p50: %.1f us, p99: %.1f us; ours/js p50 %.2f, p99 %.2f (target <= 1)\n", name,
                    med(*ours, &Figures::p50us), med(*ours, &Figures::p99us), ratio(*ours, &Figures::p50us, true),
                    ratio(*ours, &Figures::p99us, true));
        std::printf("%s events/s with Json::parse in the handler: %.0f\n", name, med(*ours, &Figures::perSecondDomParse));
    }
    std::printf("js                    events/s: %.0f   cpu per event: %.2f us (all threads)\n", med(ref, &Figures::perSecond),
                med(ref, &Figures::cpuUsPerEvent));
    std::printf("js                    ack round trip p50: %.1f us, p99: %.1f us\n", med(ref, &Figures::p50us),
                med(ref, &Figures::p99us));
    return ok ? 0 : 1;
}
