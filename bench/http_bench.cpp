// Bounded input: the memory one oversized REST answer costs on its way through the HTTP client, the
// request conventions and the debug log, the size of the log it leaves, and the time to parse JSON
// objects with many keys. Prints its figures.
#include "core/api.h"
#include "fakes/event_loop.h"
#include "fakes/raw_http_peer.h"
#include "platform/qt_http.h"
#include "platform/qt_platform.h"
#include "platform/record.h"
#include "view_harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

using md::bench::resetPeak;
using md::bench::statusMiB;

// Gives the kind as a word for the result line; a kind not listed here, Pending included, prints
// as "other".
const char* kindName(md::AnswerKind k) {
    using K = md::AnswerKind;
    switch (k) {
    case K::Ok: return "Ok";
    case K::StatusCode: return "StatusCode";
    case K::Unreadable: return "Unreadable";
    case K::Failed: return "Failed";
    case K::HttpFailure: return "HttpFailure";
    default: return "other";
    }
}

// One answer of `size` bytes, with or without Content-Length, through Api::send and a FileLog.
void bigAnswer(qint64 size, bool withLength) {
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("logs/debug.log"));
    md::test::RawHttpPeer peer([size, withLength](md::test::PeerConnection& c, const md::test::PeerRequest&) {
        const QByteArray head = R"({"status_code":"00","data":")";
        // The 2 is the closing quote and brace, so the body is exactly `size` bytes and agrees
        // with Content-Length. For 10,000,000 bytes: a head of 28, 9,999,970 of padding, then 2.
        const qint64 padding = size - head.size() - 2;
        c.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
                (withLength ? "Content-Length: " + QByteArray::number(size) + "\r\n" : QByteArray("Connection: close\r\n")) +
                "\r\n" + head);
        // The peer runs in the process being measured, so the filler is handed over as one 256 KiB
        // block, not as a body of full size.
        c.stream(padding, QByteArray(256 * 1024, 'x'), "\"}", !withLength);
    });
    peer.listen();
    {
        md::FileLog log(logPath, false);
        md::QtHttpClient http;
        md::Api api(http, log, [&peer] { return md::RequestContext{peer.url(QStringLiteral("/")), QString(), false}; });
        // Must come before the request: bigAnswer runs several times in one process, and the peak
        // of an earlier 100 MB answer would otherwise hide that of the 10 MB one.
        resetPeak();
        const double before = statusMiB("VmRSS");
        QElapsedTimer t;
        t.start();
        // Pending means no answer yet: the callback overwrites it, which ends the wait below. If
        // the wait gives up first, the line shows "other".
        md::AnswerKind kind = md::AnswerKind::Pending;
        api.send(md::Endpoint::get(QStringLiteral("api/match/tiplimit")), {}, [&kind](const md::Answer& a) { kind = a.kind; });
        md::waitFor([&kind] { return kind != md::AnswerKind::Pending; }, 120000);
        // The answer is given in decimal MB but memory in MiB, so a 100 MB body alone is about
        // 95.4 MiB.
        std::printf("%4lld MB answer, %-22s %-10s in %5lld ms: RSS %6.1f MiB before, peak %7.1f MiB\n",
                    static_cast<long long>(size / 1000000),
                    withLength ? "with Content-Length:" : "without Content-Length:", kindName(kind),
                    static_cast<long long>(t.elapsed()), before, statusMiB("VmHWM"));
    }
    qint64 logged = 0;
    for (const QFileInfo& f : QDir(dir.filePath(QStringLiteral("logs"))).entryInfoList(QDir::Files)) logged += f.size();
    std::printf("      debug log files afterwards: %.2f MiB in all\n", double(logged) / (1 << 20));
}

// Two keys give {"k0":0,"k1":1}. The broken form ends in a comma instead of the brace, so the
// parser meets the error only after reading every key. The text is built before the clock starts.
void manyKeys(int keys, bool broken) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += broken ? "," : "}";
    QElapsedTimer t;
    t.start();
    bool ok = true;
    try {
        md::parseObject(text);
    } catch (const md::DecodeError&) {
        ok = false;
    }
    std::printf("object of %7d keys%s: %s in %6lld ms\n", keys, broken ? " (broken at its end)" : "", ok ? "read" : "refused",
                static_cast<long long>(t.elapsed()));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("== one oversized REST answer (the app refuses answers above its limit) ==\n");
    bigAnswer(100'000'000, true);
    bigAnswer(100'000'000, false);
    bigAnswer(10'000'000, true);
    std::printf("== JSON objects with many keys ==\n");
    // Ten times the keys should take about ten times as long; a far larger ratio shows parsing
    // that grows faster than its input.
    for (int keys : {20'000, 200'000}) {
        manyKeys(keys, false);
        manyKeys(keys, true);
    }
    return 0;
}
