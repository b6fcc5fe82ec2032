import QtQuick
import Matchday.Ui

// Pull to refresh for a list: pulling the list down past its start shows a hint, and letting go
// beyond the threshold taps the screen's refresh widget. The screen's controller does the rest.
// The list needs boundsBehavior: Flickable.DragOverBounds.
Item {
    id: pull
    property Flickable view: null
    property Widget widget: null
    property real threshold: 70
    readonly property real pulled: view ? Math.max(0, -view.verticalOvershoot) : 0
    readonly property bool armed: pulled > threshold

    anchors.top: view ? view.top : undefined
    anchors.horizontalCenter: view ? view.horizontalCenter : undefined
    width: 40; height: 40
    visible: pulled > 8
    opacity: Math.min(1, pulled / threshold)

    Connections {
        target: pull.view
        function onDragEnded() {
            if (pull.armed && pull.widget) pull.widget.tap();
        }
    }

    Rectangle {
        y: Math.min(pull.pulled, pull.threshold) / 2 - 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36; height: 36; radius: 18
        color: Theme.surfaceHigh
        border.width: 1
        border.color: pull.armed ? Theme.accent : Theme.cardBorder
        Icon {
            anchors.centerIn: parent
            width: 18; height: 18
            name: "refresh"
            color: pull.armed ? Theme.accent : Theme.textSecondary
            rotation: pull.pulled / pull.threshold * 180
        }
    }
}
