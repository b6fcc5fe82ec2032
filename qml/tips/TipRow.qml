import QtQuick
import Matchday.Ui
import "../controls"

// One tip of a list: league, kick-off time, the two teams and the action button.
Item {
    id: rowItem
    required property Widget row
    property Widget button: row ? row.w("BtnMuaTip") : null
    property Widget background: row ? row.w("BgBtnNap") : null
    property Widget freeLabel: row ? row.w("FreeLabel") : null
    property Widget seeLabel: row ? row.w("SeeLabel") : null
    property Widget priceLabel: row ? row.w("lblTien") : null

    height: 128

    Card {
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad

        // League and time
        Rectangle {
            id: leagueDot
            width: 6; height: 6; radius: 3
            color: Theme.accent
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: league.verticalCenter
        }
        AppText {
            id: league
            anchors.left: leagueDot.right
            anchors.leftMargin: 8
            anchors.right: timeBox.left
            anchors.rightMargin: 10
            y: 12
            height: 20
            text: rowItem.row ? rowItem.row.w("lblTenGiai").text : ""
            color: Theme.accent
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.4
        }
        Row {
            id: timeBox
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: league.verticalCenter
            spacing: 5
            Icon {
                width: 14; height: 14
                stroke: 2
                name: "clock"
                color: Theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: rowItem.row ? rowItem.row.w("lblTime").text : ""
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            id: rule
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            y: 40
            height: 1
            color: Theme.divider
        }

        // Teams
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: action.left
            anchors.rightMargin: 12
            anchors.top: rule.bottom
            anchors.topMargin: 11
            spacing: 8
            Row {
                width: parent.width
                spacing: 10
                Icon {
                    width: 20; height: 20
                    name: "shield"
                    color: Theme.homeSide
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    width: parent.width - 30
                    text: rowItem.row ? rowItem.row.w("lblTeam1").text : ""
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                width: parent.width
                spacing: 10
                Icon {
                    width: 20; height: 20
                    name: "shield"
                    color: Theme.awaySide
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    width: parent.width - 30
                    text: rowItem.row ? rowItem.row.w("lblTeam2").text : ""
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        // Action button
        TipButton {
            id: action
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.top: rule.bottom
            anchors.topMargin: 18
            button: rowItem.button
            background: rowItem.background
            freeLabel: rowItem.freeLabel
            seeLabel: rowItem.seeLabel
            priceLabel: rowItem.priceLabel
            subject: rowItem.row ? rowItem.row.w("lblTeam1").text + " – " + rowItem.row.w("lblTeam2").text : ""
        }
    }
}
