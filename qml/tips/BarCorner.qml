import QtQuick
import Matchday.Ui
import Matchday.Controls

// What the bar puts at the right of the screens' header: the log-in button while logged out, the
// balance chip while logged in. It stands before the screens in the window (drawn over them), so
// that Tab follows the picture: this corner, the screen's list, then the bar's tabs.
BaseScreen {
    id: screen
    panelName: "PanelMain"

    // Log-in pill, top right
    AppButton {
        widget: screen.w("BtnLogin")
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        y: 20
        height: 36
        width: Math.min(implicitWidth, 140)
        iconName: "user"
        pixelSize: Theme.sizeSmall
        caption: qsTrId("LoginHome")
    }

    // Balance chip, top right
    Rectangle {
        id: chip
        readonly property Widget widget: screen.w("CoinChip")
        readonly property string amount: screen.w("lblCoin") ? screen.w("lblCoin").text : ""
        visible: widget ? widget.visible : false
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        y: 22
        height: 32
        width: Math.min(amountText.implicitWidth + 46, 150)
        radius: height / 2
        color: Theme.warnSurface
        border.color: Theme.warnBorder
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible || !enabled
        Accessible.name: qsTrId("Balance") + ": " + amount + " " + qsTrId("CoinUnit")
        Row {
            id: coinRow
            anchors.centerIn: parent
            spacing: 6
            Icon {
                width: 16; height: 16
                name: "coin"
                color: Theme.gold
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                id: amountText
                spoken: false   // the chip is named by it
                width: Math.min(implicitWidth, 150 - 46)
                anchors.verticalCenter: parent.verticalCenter
                text: chip.amount
                color: Theme.gold
                font.pixelSize: Theme.sizeSmall + 1
                font.weight: Font.Bold
            }
        }
    }
}
