import QtQuick
import Matchday.Ui

// A text-only button bound to a button widget.
Item {
    id: link
    property Widget widget: null
    property string caption: ""
    property color captionColor: Theme.accent
    property int pixelSize: Theme.sizeSmall
    property bool bold: true

    implicitWidth: label.implicitWidth + 8
    implicitHeight: Math.max(label.implicitHeight + 12, 32)
    visible: widget ? widget.visible : true

    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: caption
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() { if (link.widget) link.widget.tap(); }

    AppText {

        spoken: false
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, link.width)
        horizontalAlignment: Text.AlignHCenter
        text: link.caption
        color: link.captionColor
        font.pixelSize: link.pixelSize
        font.weight: link.bold ? Font.DemiBold : Font.Normal
        font.underline: area.pressed
        opacity: area.pressed ? 0.7 : 1
    }
    FocusRing { radius: 8; gap: 0 }
    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touchTarget)
        height: Math.max(parent.height, Theme.touchTarget)
        onClicked: link.activate()
    }
}
