import QtQuick

// A list whose rows the keys reach. The list is one stop of Tab, and the row the keys are on (the
// current one) has them: Up and Down move from row to row, PageUp and PageDown by a screenful, Home
// and End to the ends, and the list scrolls so that the row is in view. Tab into the list lands on
// the current row if it shows, else on the first row that shows. Each row marks itself while it has
// the keys (a FocusRing) and presses its button on Space (TipRow and the others); a row made of
// several parts that take the keys in turn (a group of today's tips) moves among them on Up and
// Down itself and lets the list have the key at its ends, showing the part with `reveal`.
ListView {
    id: list
    activeFocusOnTab: count > 0
    keyNavigationEnabled: true
    // Marks the list for the screen tests' walk: its rows take the keys with the arrows, not Tab.
    readonly property bool rowsTakeKeys: true
    // Which way the keys last moved, for a row made of parts: up means it is entered at its end.
    property bool movedUp: false

    // The current row gets the keys of the list (the list is a focus scope).
    onCurrentItemChanged: if (currentItem) currentItem.focus = true
    onCurrentIndexChanged: {
        if (!activeFocus) return;
        // A hidden row (it takes no room) is passed over the way the keys went.
        const next = currentIndex + (movedUp ? -1 : 1);
        if (currentItem && !currentItem.visible && next >= 0 && next < count) currentIndex = next;
        else positionViewAtIndex(currentIndex, ListView.Contain);
    }
    onActiveFocusChanged: {
        if (!activeFocus || count === 0) return;
        if (!showsWhole(currentItem)) {
            const first = firstShown();
            if (first >= 0) currentIndex = first;
        }
        positionViewAtIndex(currentIndex, ListView.Contain);
    }

    // Whether all of `item` (a row, or a part of one) lies in the list's visible part.
    function showsWhole(item) {
        if (!item || !item.visible) return false;
        const p = item.mapToItem(list, 0, 0);
        return p.y >= -0.5 && p.y + item.height <= list.height + 0.5;
    }
    // The first row shown whole, or the one at the top when none is; -1 with no rows.
    function firstShown() {
        const top = indexAt(width / 2, contentY + 1);
        for (let i = Math.max(0, top); i < count; ++i) {
            const item = itemAtIndex(i);
            if (!item) break;
            if (showsWhole(item)) return i;
        }
        return top;
    }
    // Scrolls the least that brings `item` (a part of a row) into view, its top first if it is taller.
    function reveal(item) {
        if (!item) return;
        const p = item.mapToItem(list, 0, 0);
        if (p.y < 0 || item.height > height) contentY += p.y;
        else if (p.y + item.height > height) contentY += p.y + item.height - height;
    }
    function rowsPerPage() {
        const step = currentItem ? currentItem.height + spacing : 0;
        return step > 0 ? Math.max(1, Math.floor(height / step)) : 1;
    }
    // Moves the keys to row `index`; a row made of parts is entered at its end when `atEnd` (End, or
    // coming up), else at its start, also when the keys are in it already (Home or End inside the
    // first or last group).
    function moveTo(index, atEnd) {
        movedUp = atEnd === undefined ? index < currentIndex : atEnd;
        currentIndex = Math.max(0, Math.min(count - 1, index));
        positionViewAtIndex(currentIndex, ListView.Contain);
        if (currentItem && typeof currentItem.enter === "function") currentItem.enter();
    }

    Keys.onUpPressed: function (event) { event.accepted = false; movedUp = true; }
    Keys.onDownPressed: function (event) { event.accepted = false; movedUp = false; }
    Keys.onPressed: function (event) {
        if (count === 0) return;
        switch (event.key) {
        case Qt.Key_PageDown: moveTo(currentIndex + rowsPerPage()); break;
        case Qt.Key_PageUp: moveTo(currentIndex - rowsPerPage()); break;
        case Qt.Key_Home: moveTo(0, false); positionViewAtBeginning(); break;
        case Qt.Key_End: moveTo(count - 1, true); positionViewAtEnd(); break;
        default: return;
        }
        event.accepted = true;
    }
}
