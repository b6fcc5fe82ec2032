import QtQuick
import Matchday.Ui

// A round icon button (close, back) bound to a button widget or to an action.
Item {
    id: iconButton
    property Widget widget: null
    property string iconName: "close"
    property color iconColor: Theme.textPrimary
    property color fill: Theme.surfaceHigh
    // What the button does, for screen readers; the back and close icons say it themselves.
    property string label: iconName === "back" ? qsTrId("Back")
                         : iconName === "close" ? qsTrId("Close") : ""
    signal tapped()

    width: 40; height: 40
    visible: widget ? widget.visible : true

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() {
        if (iconButton.widget) iconButton.widget.tap();
        iconButton.tapped();
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: iconButton.fill
        opacity: area.pressed ? 0.6 : 1
    }
    Icon {
        anchors.centerIn: parent
        width: 20; height: 20
        name: iconButton.iconName
        color: iconButton.iconColor
    }
    FocusRing { radius: width / 2 }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -6
        onClicked: iconButton.activate()
    }
}
