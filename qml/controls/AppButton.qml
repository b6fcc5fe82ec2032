import QtQuick
import Matchday.Ui

// A filled, rounded button bound to a button widget: shown and enabled per the widget, taps forwarded.
Item {
    id: button
    property Widget widget: null
    property string caption: ""
    property string iconName: ""
    property color fill: Theme.accent
    property color captionColor: Theme.textOnAccent
    property color borderColor: "transparent"
    property int radius: height / 2
    property int pixelSize: Theme.sizeBody
    property Flickable view: null   // a list or page holding it: not offered while scrolled out of it
    readonly property bool pressed: area.pressed
    signal tapped()

    implicitHeight: 50
    implicitWidth: row.implicitWidth + 40
    visible: widget ? widget.visible : true
    opacity: widget && !widget.enabled ? 0.45 : 1

    activeFocusOnTab: area.enabled
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled || !inView.value   // hidden, under the layer in front, scrolled out
    InView { id: inView; item: button; view: button.view }
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() {
        if (!area.enabled) return;
        if (button.widget) button.widget.tap();
        button.tapped();
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: button.radius
        color: button.fill
        border.color: button.borderColor
        border.width: button.borderColor.a > 0 ? 1 : 0
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }

        Rectangle {  // press highlight
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressTint
            opacity: area.pressed ? 0.12 : 0
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Icon {
                visible: button.iconName !== ""
                name: button.iconName
                color: button.captionColor
                width: 20; height: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                spoken: false
                text: button.caption
                color: button.captionColor
                font.pixelSize: button.pixelSize
                font.weight: Font.DemiBold
                width: Math.min(implicitWidth, button.width - 32 - (button.iconName !== "" ? 30 : 0))
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    FocusRing { radius: button.radius + gap }

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touchTarget)
        height: Math.max(parent.height, Theme.touchTarget)
        enabled: !button.widget || button.widget.enabled
        onClicked: button.activate()
    }
}
