import QtQuick

// The keys that scroll a screen of text (a Flickable that is no list): Up and Down by a line, PageUp
// and PageDown by most of a screenful, Home and End to the ends. The screen hands its keys over
// (`Keys.onPressed: event.accepted = scrollKeys.handle(event.key)`): they reach it from its focused
// button, or from the screen itself when it has them.
QtObject {
    property Flickable view: null
    property real line: 48

    function handle(key: int): bool {
        if (!view || !view.visible) return false;
        const top = view.originY;
        const bottom = top + Math.max(0, view.contentHeight - view.height);
        let to = view.contentY;
        switch (key) {
        case Qt.Key_Up: to -= line; break;
        case Qt.Key_Down: to += line; break;
        case Qt.Key_PageUp: to -= view.height * 0.9; break;
        case Qt.Key_PageDown: to += view.height * 0.9; break;
        case Qt.Key_Home: to = top; break;
        case Qt.Key_End: to = bottom; break;
        default: return false;
        }
        view.contentY = Math.max(top, Math.min(bottom, to));
        return true;
    }
}
