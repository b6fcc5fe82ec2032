import QtQuick
import Matchday.Ui
import Matchday.Controls

// The bottom tab bar, plus what sits at the right of the screens' header: the log-in button while
// logged out, the balance chip while logged in.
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

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Rectangle {  // hairline and a soft shadow above the bar
            anchors.bottom: parent.top
            width: parent.width; height: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.barShade }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }

        // Swallows taps between the tabs so they do not reach the screen below.
        MouseArea { anchors.fill: parent; Accessible.ignored: true }  // stops taps, no control

        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: "BtnHome", marker: "Vang0", caption: QT_TRID_NOOP("TabHome"), shortCaption: QT_TRID_NOOP("TabHomeShort"), icon: "home" },
                    { name: "BtnToday", marker: "Vang1", caption: QT_TRID_NOOP("TabToday"), shortCaption: QT_TRID_NOOP("TabTodayShort"), icon: "calendar" },
                    { name: "BtnTips", marker: "Vang2", caption: QT_TRID_NOOP("TabTips"), shortCaption: QT_TRID_NOOP("TabTipsShort"), icon: "star" },
                    { name: "BtnLive", marker: "Vang5", caption: QT_TRID_NOOP("TabLive"), shortCaption: QT_TRID_NOOP("TabLiveShort"), icon: "live" },
                    { name: "BtnChat", marker: "Vang3", caption: QT_TRID_NOOP("TabChat"), shortCaption: QT_TRID_NOOP("TabChatShort"), icon: "chat" },
                    { name: "BtnOption", marker: "Vang4", caption: QT_TRID_NOOP("TabMenu"), shortCaption: QT_TRID_NOOP("TabMenuShort"), icon: "menu" }
                ]
                TabButton {
                    required property var modelData
                    width: bar.width / 6
                    height: bar.height
                    widget: screen.w(modelData.name)
                    marker: screen.w(modelData.marker)
                    caption: qsTrId(modelData.caption)
                    shortCaption: qsTrId(modelData.shortCaption)
                    iconName: modelData.icon
                }
            }
        }
    }
}
