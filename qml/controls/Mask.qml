import QtQuick

// A dimming layer that swallows input to what lies below.
Rectangle {
    id: mask
    signal tapped()
    Theme { id: theme }
    anchors.fill: parent
    color: theme.mask
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: mask.tapped()
        onWheel: function (wheel) { wheel.accepted = true }
    }
}
