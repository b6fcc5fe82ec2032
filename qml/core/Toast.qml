import QtQuick
import Matchday.Ui
import Matchday.Controls

// The short message after a payment: a pill that fades in and out by itself and lets every tap
// through. It lies in the strip the screens leave it while it is on screen (ToastStrip): above the
// bar, or at the bottom while a panel is in front of the bar's screens; at most two lines, so that
// it never reaches out of the strip.
BaseScreen {
    id: toast
    panelName: "Toast"
    readonly property bool shown: panel ? panel.visible : false
    readonly property int stripBottom: Bridge.topLayer === "" ? Theme.barHeight : 0
    // The strip is wanted from the moment the message shows until it has faded out.
    Binding {
        target: ToastStrip
        property: "room"
        value: toast.shown || toast.visible ? Theme.toastRoom : 0
    }
    readonly property string message: panel ? panel.w("lblToast").text : ""
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 180 } }

    // Under a panel the strip is the panel's own ground, so that the bar behind stays out of sight.
    Rectangle {
        visible: toast.stripBottom === 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.toastRoom
        color: Theme.bg
    }

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        objectName: "toastPill"
        anchors.bottomMargin: toast.stripBottom + (Theme.toastRoom - height) / 2 - (toast.shown ? 0 : 8)
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        readonly property real widest: parent.width - 48
        width: Math.min(widest, label.implicitWidth + 62)
        height: Math.max(44, label.implicitHeight + 20)
        radius: height / 2
        color: Theme.surfaceHigh
        border.color: Theme.warnBorder
        Accessible.role: Accessible.AlertMessage
        Accessible.name: toast.message
        Accessible.ignored: !toast.visible || toast.message === ""   // gone once faded out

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
                maximumLineCount: 2
                text: toast.message
                font.pixelSize: Theme.sizeSmall + 1
                font.weight: Font.Medium
            }
        }
    }
}
