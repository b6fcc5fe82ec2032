#pragma once
// Where the app's window opens on a desktop: the phone-sized window the interface asks for, shrunk to
// what the screen can show and centred in it, so the bar at its foot is always on screen (also with a
// large scale factor, where a screen has few logical pixels).
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace md {

// `available` is the screen's free area in logical pixels; `frame` the window manager's decoration
// around the window's content (none without one).
QRect fitWindow(QSize wanted, QRect available, QMargins frame = {});

// Where a window whose content stood at `saved` in an earlier run opens now, given the free area of
// each screen present: there, when one screen still holds at least half of it (with its frame),
// moved and shrunk as little as needed to lie wholly on that screen; none when no screen holds
// enough of it (a screen unplugged since), and the window is then fitted afresh.
std::optional<QRect> keptPlace(QRect saved, const QList<QRect>& screens, QMargins frame = {});

}  // namespace md
