import QtQuick
import Matchday.Ui
import Matchday.Controls

// One tip of the home list: league, kick-off time, the two teams and the action button.
Item {
    id: rowItem
    required property int index
    required property string league
    required property string kickOff
    required property string homeTeam
    required property string guestTeam
    required property string price
    required property bool priced
    required property bool seen
    required property bool free
    required property color buttonColor
    property RecordModel rows: null   // the list the row belongs to, which runs its taps

    height: 128

    // In its list the row has the keys (RowList): Space or Return presses its button.
    readonly property bool keyRow: true
    Keys.onSpacePressed: action.activate()
    Keys.onReturnPressed: action.activate()
    Keys.onEnterPressed: action.activate()

    // Read as one: the teams, the league, the kick-off and what the button offers.
    // Rows the list keeps ready outside its view are not offered until they come into it.
    readonly property bool inView: !ListView.view || (y + height > ListView.view.contentY
                                                      && y < ListView.view.contentY + ListView.view.height)
    Accessible.role: Accessible.ListItem
    Accessible.name: rowItem.homeTeam + " – " + rowItem.guestTeam + ", " + rowItem.league + ", "
                     + rowItem.kickOff + ", " + action.caption
    Accessible.ignored: !visible || !enabled || !inView

    Card {
        id: card
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        FocusRing { control: rowItem; radius: card.radius + gap }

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
            spoken: false
            id: league
            anchors.left: leagueDot.right
            anchors.leftMargin: 8
            anchors.right: timeBox.left
            anchors.rightMargin: 10
            y: 12
            height: 20
            text: rowItem.league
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
                spoken: false
                text: rowItem.kickOff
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
                    spoken: false
                    width: parent.width - 30
                    text: rowItem.homeTeam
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
                    spoken: false
                    width: parent.width - 30
                    text: rowItem.guestTeam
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
            free: rowItem.free
            seen: rowItem.seen
            priced: rowItem.priced
            price: rowItem.price
            tint: rowItem.buttonColor
            offered: rowItem.inView
            view: rowItem.ListView.view
            subject: rowItem.homeTeam + " – " + rowItem.guestTeam
            onActivated: if (rowItem.rows) rowItem.rows.tap(rowItem.index, "BtnMuaTip")
        }
    }
}
