import QtQuick
import Matchday.Ui

// A check box bound to a toggle widget: shows `on`, a tap is forwarded to the widget.
Item {
    id: check
    property Widget widget: null
    property string caption: ""
    property color captionColor: Theme.textSecondary
    default property alias trailing: extra.data

    implicitHeight: 36
    implicitWidth: box.width + 10 + label.implicitWidth + extra.childrenRect.width
    visible: widget ? widget.visible : true

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption
    Accessible.checkable: true
    Accessible.checked: widget ? widget.on : false
    Accessible.onToggleAction: activate()
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
    Keys.onSpacePressed: activate()
    function activate() { if (check.widget) check.widget.tap(); }

    Rectangle {
        id: box
        width: 22; height: 22
        radius: 6
        anchors.verticalCenter: parent.verticalCenter
        color: check.widget && check.widget.on ? Theme.accent : "transparent"
        border.width: 2
        border.color: check.widget && check.widget.on ? Theme.accent : Theme.fieldBorder
        Behavior on color { ColorAnimation { duration: 120 } }
        Icon {
            anchors.centerIn: parent
            width: 16; height: 16
            stroke: 2.6
            name: "check"
            color: Theme.textOnAccent
            visible: check.widget ? check.widget.on : false
        }
    }
    AppText {
        spoken: false
        id: label
        anchors.left: box.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: check.caption
        color: check.captionColor
        font.pixelSize: Theme.sizeSmall
    }
    FocusRing {
        anchors.fill: undefined
        anchors.margins: 0
        x: -4; y: 0
        width: label.x + label.width + 8; height: parent.height
        radius: 8
    }
    MouseArea {
        anchors.left: parent.left
        anchors.right: label.right
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(parent.height, Theme.touchTarget)
        onClicked: check.activate()
    }
    Row {
        id: extra
        anchors.left: label.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
}
