import QtQuick
import Matchday.Ui
import Matchday.Controls

// The daily bonus popup: coins and/or VIP days, each block placed by its offset from the centre.
BaseScreen {
    id: screen
    panelName: "PanelQuaTang"

    // Its one button has the keys when the dialog comes on view: Return or Space presses it.
    onVisibleChanged: if (visible) Qt.callLater(focusButton)
    Component.onCompleted: if (visible) Qt.callLater(focusButton)   // created by its first showing
    function focusButton() { if (visible) button.forceActiveFocus(); }
    property Widget coinBlock: panel ? panel.w("TienBlock") : null
    property Widget vipBlock: panel ? panel.w("VipBlock") : null

    Mask {}

    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, Theme.maxDialogWidth)
        height: 396
        radius: 24
        fill: Theme.surfaceHigh
        scale: screen.visible ? 1 : 0.9
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }

        Rectangle {  // a warm halo behind the gift
            anchors.horizontalCenter: giftDisc.horizontalCenter
            anchors.verticalCenter: giftDisc.verticalCenter
            width: 116; height: 116; radius: 58
            color: Theme.goldHaloOuter
            Rectangle {
                anchors.centerIn: parent
                width: 100; height: 100; radius: 50
                color: Theme.goldHaloInner
            }
        }
        Rectangle {
            id: giftDisc
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 84; height: 84; radius: 42
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.goldDeep }
            }
            Icon {
                anchors.centerIn: parent
                width: 46; height: 46
                stroke: 2.2
                name: "gift"
                color: Theme.textOnGold
            }
        }
        AppText {
            id: heading
            anchors.top: giftDisc.bottom
            anchors.topMargin: 16
            anchors.left: parent.left; anchors.right: parent.right
            anchors.leftMargin: 20; anchors.rightMargin: 20
            horizontalAlignment: Text.AlignHCenter
            text: screen.panel ? screen.panel.w("LblNoiDung").text : ""
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
        }
        AppText {
            id: subtitle
            anchors.top: heading.bottom
            anchors.topMargin: 6
            anchors.left: parent.left; anchors.right: parent.right
            anchors.leftMargin: 20; anchors.rightMargin: 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("DailyGift")
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall + 1
        }

        Item {
            id: blocks
            anchors.top: subtitle.bottom
            anchors.topMargin: 20
            width: parent.width
            height: 92

            Repeater {
                model: [
                    { block: "TienBlock", label: "lblTien", icon: "coin", tint: Theme.gold },
                    { block: "VipBlock", label: "lblVip", icon: "crown", tint: Theme.vipTint }
                ]
                Rectangle {
                    id: bonus
                    required property var modelData
                    property Widget block: screen.panel ? screen.panel.w(modelData.block) : null
                    visible: block ? block.visible : false
                    width: 150; height: 92
                    radius: 16
                    x: blocks.width / 2 + (bonus.block ? bonus.block.pos.x : 0) - width / 2
                    color: Theme.field
                    border.color: Theme.cardBorder
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        width: parent.width - 20
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 30; height: 30
                            name: bonus.modelData.icon
                            color: bonus.modelData.tint
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: bonus.block ? bonus.block.w(bonus.modelData.label).text : ""
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                            color: bonus.modelData.tint
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                    }
                }
            }
        }

        AppButton {
            id: button
            widget: screen.panel ? screen.panel.w("BtnClose") : null
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48
            caption: qsTrId("Close")
            fill: Theme.goldFill
            captionColor: Theme.textOnGold
        }
    }
}
