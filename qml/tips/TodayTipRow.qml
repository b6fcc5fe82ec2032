import QtQuick
import Matchday.Ui
import Matchday.Controls

// One of today's tips inside its group: kick-off time and day, the two teams, the three odds columns
// (home price, handicap, away price) and the action button. The background alternates with the row's
// position in its group (the row's background role).
Item {
    id: rowItem
    required property int index
    required property string homeTeam
    required property string guestTeam
    required property string homeRate
    required property string handicap
    required property string guestRate
    required property string kickOffTime
    required property string kickOffDay
    required property string league
    required property color background
    required property string price
    required property bool priced
    required property bool seen
    required property bool free
    required property color buttonColor
    property RecordModel rows: null   // the group's list, which runs the row's taps
    property Flickable view: null     // the list of groups, which scrolls the row

    height: 86
    focus: true   // within its slot: the row has the keys whenever its group gives them to the slot

    // In its list the row has the keys (RowList): Space or Return presses its button.
    readonly property bool keyRow: true
    Keys.onSpacePressed: action.activate()
    Keys.onReturnPressed: action.activate()
    Keys.onEnterPressed: action.activate()

    // Read as one: the teams, the kick-off, the odds and what the button offers; not offered while
    // it is scrolled out of the list.
    Accessible.role: Accessible.ListItem
    Accessible.name: {
        let name = rowItem.homeTeam + " – " + rowItem.guestTeam;
        for (const part of [rowItem.kickOffTime + " " + rowItem.kickOffDay, rowItem.homeRate, rowItem.handicap,
                            rowItem.guestRate, action.caption])
            if (part.trim() !== "") name += ", " + part.trim();
        return name;
    }
    Accessible.ignored: !visible || !enabled || !inView.value
    InView { id: inView; item: rowItem; view: rowItem.view }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.rowFill(rowItem.background)
    }
    FocusRing { control: rowItem; gap: -2; radius: 8 }   // inside: the group clips its rows

    // Kick-off
    Column {
        id: kickOff
        x: 14
        width: 50
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            spoken: false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: rowItem.kickOffTime
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        AppText {
            spoken: false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: rowItem.kickOffDay
            font.pixelSize: 11
            color: Theme.textSecondary
        }
    }
    Rectangle {
        id: split
        anchors.left: kickOff.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: parent.height - 28
        color: Theme.divider
    }

    // Teams and odds
    Column {
        anchors.left: split.right
        anchors.leftMargin: 12
        anchors.right: action.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        TeamLine { name: rowItem.homeTeam; dot: Theme.homeSide }
        TeamLine { name: rowItem.guestTeam; dot: Theme.awaySide }
        Row {
            spacing: 6
            topPadding: 2
            OddsChip { value: rowItem.homeRate }
            OddsChip { value: rowItem.handicap; line: true }
            OddsChip { value: rowItem.guestRate }
        }
    }

    // Written out rather than repeated over a list: a row is created while the list scrolls, and
    // a Repeater costs more than the few items it would make.
    component TeamLine: Row {
        property string name
        property color dot
        width: parent.width
        spacing: 8
        Rectangle {
            width: 8; height: 8; radius: 4
            color: parent.dot
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            spoken: false
            width: parent.width - 16
            text: parent.name
            font.pixelSize: 14
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    component OddsChip: Rectangle {
        property string value
        property bool line: false
        visible: value !== ""
        width: Math.max(34, odds.implicitWidth + 12)
        height: 20
        radius: 6
        color: line ? Theme.accentSoft : Theme.field
        border.color: line ? Theme.accentBorder : Theme.fieldBorder
        border.width: 1
        AppText {
            spoken: false
            id: odds
            anchors.centerIn: parent
            text: parent.value
            font.pixelSize: 11
            font.weight: parent.line ? Font.DemiBold : Font.Normal
            color: parent.line ? Theme.accent : Theme.textSecondary
        }
    }

    TipButton {
        id: action
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 38
        free: rowItem.free
        seen: rowItem.seen
        priced: rowItem.priced
        price: rowItem.price
        tint: rowItem.buttonColor
        view: rowItem.view
        subject: rowItem.homeTeam + " – " + rowItem.guestTeam
        onActivated: if (rowItem.rows) rowItem.rows.tap(rowItem.index, "BtnMuaTip")
    }
}
