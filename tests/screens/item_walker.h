#pragma once
// What a user can see of a Qt Quick window: a walk over the item tree that visits only the items that
// are on screen, and the texts those items show.
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

namespace md::test {

// One item on screen: `area` is the part of it the user can see, in window coordinates (its own
// rectangle cut by the window and by every clipping ancestor); `opacity` includes every ancestor's.
struct ShownItem {
    QQuickItem* item;
    QRectF area;
    double opacity;
};

// Visits every item that is on screen, parents before children: visible (it and every ancestor),
// not transparent, and with some area left inside the window and its clipping ancestors. A hidden,
// transparent or clipped-away item is skipped together with everything below it, except that an item
// of no size still has its children visited (a Row or Column often has none of its own). Covering
// is not looked at: an item under an opaque overlay (a notice, a detail panel) still counts as shown.
void forEachShownItem(QQuickWindow* window, const std::function<void(const ShownItem&)>& visit);

// The texts of the shown Text, TextInput and TextEdit items, in tree order.
QStringList shownTexts(QQuickWindow* window);

// The shown controls a user can use (they take taps or the Tab focus, and are enabled) that carry no
// name for screen readers, described by class, name and place. A control's name is its own
// `Accessible.name` or that of the item around it, up to two levels (a control's tap area sits inside
// the item that draws it); an area marked `Accessible.ignored` only stops taps and is no control.
// Scroll views and bars are not counted: they take drags, not taps. A password field is named by its
// description (Qt gives no name of a password field to screen readers).
QStringList unnamedControls(QQuickWindow* window);

// The shown controls (as above, named or not) and the item of each that takes the keyboard focus:
// the control itself or the item around it, up to two levels, else the list row around it that has
// the keys in its list and presses it (a QML item with `keyRow: true`, moved to with the arrows);
// none when the keys cannot reach it. A
// backdrop over the whole window (the mask whose tap closes a menu) is left out: Esc closes it.
struct ShownControl {
    QQuickItem* item;
    QQuickItem* focusable;
    QRectF area;
};
std::vector<ShownControl> shownControls(QQuickWindow* window);

}  // namespace md::test
