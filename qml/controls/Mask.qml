import QtQuick

// A dimming layer that swallows input to what lies below. It reaches the window's edges also when the
// screens stand in a narrower column (its parent spans that column, centred in the window). A mask
// whose tap closes its panel says so for screen readers (`closeLabel`); any other is no control.
Rectangle {
    id: mask
    property string closeLabel: ""
    signal tapped()
    anchors.fill: parent
    anchors.leftMargin: parent ? -Math.max(0, (Window.width - parent.width) / 2) : 0
    anchors.rightMargin: anchors.leftMargin
    color: Theme.mask
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: mask.closeLabel
        Accessible.ignored: mask.closeLabel === "" || !visible || !enabled
        Accessible.onPressAction: mask.tapped()
        onClicked: mask.tapped()
        onWheel: function (wheel) { wheel.accepted = true }
    }
}
