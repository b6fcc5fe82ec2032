import QtQuick
import Matchday.Ui

// Whether `item` shows in the visible part of `view` (a list or other Flickable), a fifth of it at
// least each way: what is scrolled out of it, or all but a sliver, or lies under what the view leaves
// beside it (the bar, a header), is not offered to a screen reader. Follows the scrolling and the
// layout of the item's ancestors, and only while a screen reader reads the interface (Bridge.screenReader):
// without one, nothing is left out, and no scrolling costs the work.
QtObject {
    property Item item: null
    property Flickable view: null
    readonly property bool value: {
        if (!item || !view || !Bridge.screenReader)
            return true;
        // Read so that the value is worked out again when any of them moves.
        for (let a = item; a && a !== view; a = a.parent) { a.x; a.y; a.height; }
        view.contentY; view.contentX; view.height; view.width;
        const p = item.mapToItem(view, 0, 0);
        const shownHeight = Math.min(p.y + item.height, view.height) - Math.max(p.y, 0);
        const shownWidth = Math.min(p.x + item.width, view.width) - Math.max(p.x, 0);
        return shownHeight > 0 && shownWidth > 0 && shownHeight >= item.height / 5 && shownWidth >= item.width / 5;
    }
}
