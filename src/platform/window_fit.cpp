/*
 * Limits the wanted size to the room inside the window frame and centres it there.
 */
#include "platform/window_fit.h"

#include <algorithm>

namespace md {

QRect fitWindow(QSize wanted, QRect available, QMargins frame) {
    // At least 1, because std::clamp needs an upper bound no lower than its lower one.
    const int roomW = std::max(1, available.width() - frame.left() - frame.right());
    const int roomH = std::max(1, available.height() - frame.top() - frame.bottom());
    const QSize size(std::clamp(wanted.width(), 1, roomW), std::clamp(wanted.height(), 1, roomH));
    // Room 980 after a left frame of 10, width 400: x is 10 + 290 = 300 from the area's edge.
    const int x = available.x() + frame.left() + (roomW - size.width()) / 2;
    const int y = available.y() + frame.top() + (roomH - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

}  // namespace md
