#pragma once
// Where the app's window opens on a desktop: the phone-sized window the interface asks for, shrunk to
// what the screen can show and centred in it, so the bar at its foot is always on screen (also with a
// large scale factor, where a screen has few logical pixels).
#include <QMargins>
#include <QRect>
#include <QSize>

namespace md {

// `available` is the screen's free area in logical pixels; `frame` the window manager's decoration
// around the window's content (none without one).
QRect fitWindow(QSize wanted, QRect available, QMargins frame = {});

}  // namespace md
