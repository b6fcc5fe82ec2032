/*
 * Works out where a window's content goes on a desktop, for a fresh window and for one whose
 * earlier place is known. Both functions leave room for the frame and return the content rectangle
 * without it.
 */
#include "platform/window_fit.h"

#include <algorithm>

namespace md {

QRect fitWindow(QSize wanted, QRect available, QMargins frame) {
    // At least 1, since std::clamp below needs an upper bound no smaller than its lower one.
    const int roomW = std::max(1, available.width() - frame.left() - frame.right());
    const int roomH = std::max(1, available.height() - frame.top() - frame.bottom());
    const QSize size(std::clamp(wanted.width(), 1, roomW), std::clamp(wanted.height(), 1, roomH));
    const int x = available.x() + frame.left() + (roomW - size.width()) / 2;
    const int y = available.y() + frame.top() + (roomH - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

std::optional<QRect> keptPlace(QRect saved, const QList<QRect>& screens, QMargins frame) {
    if (saved.width() <= 0 || saved.height() <= 0) return std::nullopt;
    const QRect outer = saved.marginsAdded(frame);
    const qint64 area = qint64(outer.width()) * outer.height();
    const QRect* best = nullptr;
    qint64 bestShown = 0;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(outer);
        const qint64 a = shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
        // Strictly greater: the first screen wins a tie, and one showing nothing is not chosen.
        if (a > bestShown) {
            bestShown = a;
            best = &screen;
        }
    }
    // Exactly half is enough: 500 of 1000 pixels passes, 499 does not.
    if (!best || bestShown * 2 < area) return std::nullopt;
    const QRect room = best->marginsRemoved(frame);
    if (room.width() < 1 || room.height() < 1) return std::nullopt;
    const QSize size(std::min(saved.width(), room.width()), std::min(saved.height(), room.height()));
    // The upper bound is the last x at which the whole width still fits.
    const int x = std::clamp(saved.x(), room.left(), room.left() + room.width() - size.width());
    const int y = std::clamp(saved.y(), room.top(), room.top() + room.height() - size.height());
    return QRect(QPoint(x, y), size);
}

}  // namespace md
