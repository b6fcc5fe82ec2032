import QtQuick
import Matchday.Ui
import Matchday.Controls

// The loading overlay: shown while the user waits for the server. It dims the screen and blocks
// input to it, but leaves the bottom bar free, so another tab can be chosen during a wait; after a
// few seconds it offers a way back (BtnCancel).
BaseScreen {
    id: loading
    panelName: "PanelLoading"
    property Widget bar: Bridge.find("PanelMain")
    readonly property bool barShown: bar ? bar.visible : false

    Item {
        anchors.fill: parent
        anchors.bottomMargin: loading.barShown ? Theme.barHeight : 0

        Mask { color: Theme.scrim }

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(132, content.implicitWidth + 40)
            height: content.implicitHeight + 40
            radius: 20
            color: Theme.surfaceHigh
            border.color: Theme.cardBorder
            Column {
                id: content
                anchors.centerIn: parent
                spacing: 14
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: loading.visible
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("Loading")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall
                }
                AppButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 40
                    widget: loading.w("BtnCancel")
                    caption: qsTrId("Cancel")
                    pixelSize: Theme.sizeSmall
                    fill: "transparent"
                    captionColor: Theme.textPrimary
                    borderColor: Theme.cardBorder
                }
            }
        }
    }
}
