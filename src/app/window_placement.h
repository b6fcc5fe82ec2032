#pragma once
// The window's size, place and maximised state, kept in the settings file between runs:
// "window/geometry" (x,y,width,height of its content the last time it was neither maximised nor
// minimised) and "window/maximized" (0 or 1), written a moment after they last changed.
#include "platform/preferences.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

class QWindow;

namespace md {

class WindowPlacement : public QObject {
public:
    static constexpr int kSaveDelayMs = 400;

    WindowPlacement(QWindow& window, IPreferences& prefs);

    // Puts the window where it was, within `screens` (each screen's free area), maximised again if it
    // was; else `wanted` fitted on `fallback` (the window's screen). Changes are kept from now on.
    void restore(QSize wanted, const QList<QRect>& screens, QRect fallback);

private:
    void save();
    QWindow& window_;
    IPreferences& prefs_;
    QTimer saveTimer_;
};

}  // namespace md
