import QtQuick
import Matchday.Controls

// The short message after a payment: a pill above the bar that fades in and out by itself and lets
// every tap through.
BaseScreen {
    id: toast
    panelName: "Toast"
    readonly property bool shown: panel ? panel.visible : false
    readonly property string message: panel ? panel.w("lblToast").text : ""
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 180 } }

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight + 18 - (toast.shown ? 0 : 8)
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        readonly property real widest: parent.width - 48
        width: Math.min(widest, label.implicitWidth + 62)
        height: Math.max(44, label.implicitHeight + 20)
        radius: height / 2
        color: Theme.surfaceHigh
        border.color: Theme.warnBorder
        Accessible.role: Accessible.AlertMessage
        Accessible.name: toast.message

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Icon {
                width: 16; height: 16
                name: "coin"
                color: Theme.gold
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                id: label
                width: Math.min(implicitWidth, pill.widest - 62)
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: toast.message
                font.pixelSize: Theme.sizeSmall + 1
                font.weight: Font.Medium
            }
        }
    }
}
