#pragma once
// The Node.js peer of the socket benchmarks (bench/socketio_bench.mjs serve): started with the
// demo backend's npm modules, killed with the benchmark.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sys/prctl.h>
#include <csignal>
#include <cstdio>

namespace md::bench {

inline QString sourceDir() {
#ifdef MATCHDAY_SOURCE_DIR
    return QStringLiteral(MATCHDAY_SOURCE_DIR);
#else
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
#endif
}

inline QString nodeExecutable() { return QStandardPaths::findExecutable(QStringLiteral("node")); }

inline QString peerScript() { return sourceDir() + QStringLiteral("/bench/socketio_bench.mjs"); }

// Points MATCHDAY_NODE_MODULES at devserver/node_modules unless it is set.
inline void useNodeModules() {
    QByteArray modules = qgetenv("MATCHDAY_NODE_MODULES");
    if (modules.isEmpty()) modules = (sourceDir() + QStringLiteral("/devserver/node_modules")).toLocal8Bit();
    qputenv("MATCHDAY_NODE_MODULES", modules);
}

// Starts the peer in `server`; its port, or 0 (with a line on standard error) when it did not start.
inline int startPeer(QProcess& server) {
    const QString node = nodeExecutable();
    if (node.isEmpty()) {
        std::fprintf(stderr, "node not found on PATH\n");
        return 0;
    }
    useNodeModules();
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server.start(node, {peerScript(), QStringLiteral("serve")});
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
        return 0;
    }
    return line.mid(5).trimmed().toInt();
}

}  // namespace md::bench
