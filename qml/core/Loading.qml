import QtQuick
import "../controls"

// The loading overlay: dims the app, blocks input and spins.
BaseScreen {
    id: loading
    panelName: "PanelLoading"

    Mask { color: Theme.scrim }

    Rectangle {
        anchors.centerIn: parent
        width: 132; height: 124
        radius: 20
        color: Theme.surfaceHigh
        border.color: Theme.cardBorder
        Column {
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
        }
    }
}
