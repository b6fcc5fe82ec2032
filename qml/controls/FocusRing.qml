import QtQuick

// The keyboard focus mark of a control: a light ring around it while it holds the focus. Tapping
// gives no focus, so only a user moving with Tab sees it.
Rectangle {
    property Item control: parent
    property real gap: 3
    anchors.fill: parent
    anchors.margins: -gap
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: control !== null && control.activeFocus
}
