/*
 * Restores the window's geometry and maximised state from the preferences, then writes them back
 * as they change. restore() applies the saved place, or a fitted default, before it connects the
 * change signals, so its own calls do not start the timer through them. Each later change restarts
 * one timer, and save() runs once the changes pause.
 */
#include "app/window_placement.h"

#include "platform/window_fit.h"

#include <QStringList>
#include <QWindow>

namespace md {

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");

// Reads four comma-separated integers: "10, 20,800,600" is a rectangle at 10,20 sized 800 by 600.
// A missing setting, a wrong count or a non-number gives nothing, and restore() falls back to the
// wanted size.
std::optional<QRect> readRect(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}
}  // namespace

WindowPlacement::WindowPlacement(QWindow& window, IPreferences& prefs) : QObject(&window), window_(window), prefs_(prefs) {
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(kSaveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &WindowPlacement::save);
}

void WindowPlacement::restore(QSize wanted, const QList<QRect>& screens, QRect fallback) {
    const auto saved = readRect(prefs_.getString(kGeometryKey));
    const auto kept = saved ? keptPlace(*saved, screens, window_.frameMargins()) : std::nullopt;
    window_.setGeometry(kept ? *kept : fitWindow(wanted, fallback, window_.frameMargins()));
    // Set after the geometry, so the window has a normal place to return to.
    if (prefs_.getInt(kMaximizedKey) == 1) window_.setWindowStates(Qt::WindowMaximized);
    auto later = [this] { saveTimer_.start(); };
    connect(&window_, &QWindow::xChanged, this, later);
    connect(&window_, &QWindow::yChanged, this, later);
    connect(&window_, &QWindow::widthChanged, this, later);
    connect(&window_, &QWindow::heightChanged, this, later);
    connect(&window_, &QWindow::windowStateChanged, this, later);
}

void WindowPlacement::save() {
    const Qt::WindowStates states = window_.windowStates();
    // A minimised window keeps what it had; a maximised or full-screen one keeps its normal place
    // for the day it is restored.
    if (states & Qt::WindowMinimized) return;
    const bool maximized = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!maximized) {
        const QRect g = window_.geometry();
        const QString text = QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        if (prefs_.getString(kGeometryKey) != text) prefs_.setString(kGeometryKey, text);
    }
    // The default of -1 equals neither state, so the first save writes the key even when the
    // window is not maximised.
    if (prefs_.getInt(kMaximizedKey, -1) != int(maximized)) prefs_.setInt(kMaximizedKey, maximized ? 1 : 0);
}

}  // namespace md
