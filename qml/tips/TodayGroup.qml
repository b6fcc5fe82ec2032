import QtQuick
import Matchday.Ui
import Matchday.Controls

// A group of today's tips: the header (league, number of tips, arrow) and the group's rows. A tap on
// the header folds the rows away or brings them back; the group's height follows the fold, so the
// groups below move up or down with it.
FocusScope {
    id: group
    required property int index
    required property string league
    required property bool expanded        // the group's rows show
    required property string arrow         // the header's arrow picture
    required property bool shown
    required property RecordModel tips     // the group's rows
    property RowModel groups: null          // the list of groups, which runs the header's taps
    // The fold runs as long as the header's animation in the screen definition (HeaderTweenMs).
    readonly property int foldMs: 200

    readonly property int rowHeight: 86  // TodayTipRow's
    readonly property ItemView view: ListView.view  // the list of groups

    visible: group.shown

    // In the list of groups (RowList) the group has the keys: its header first, then its rows one
    // after another with Up and Down; past either end the key goes on to the list, to the next
    // group, which is entered at its end when the keys came up.
    property int part: -1   // -1: the header, else the row that has the keys
    readonly property var rowList: ListView.view   // a RowList
    readonly property int parts: group.expanded ? slots.count : 0
    onActiveFocusChanged: if (activeFocus) enter()
    function enter() {
        part = group.rowList && group.rowList.movedUp ? parts - 1 : -1;
        show();
    }
    function show() {
        if (group.rowList) group.rowList.reveal(part < 0 ? header : slots.itemAt(part));
    }
    Keys.onUpPressed: function (event) {
        event.accepted = part >= 0;
        if (event.accepted) { --part; show(); }
    }
    Keys.onDownPressed: function (event) {
        event.accepted = part < parts - 1;
        if (event.accepted) { ++part; show(); }
    }
    onPartsChanged: if (part >= parts) part = -1   // folded: the keys go back to the header
    height: visible ? card.height + 12 : 0

    Card {
        id: card
        x: Theme.pad
        y: 0
        width: group.width - 2 * Theme.pad
        height: header.height + rows.height

        Item {
            id: header
            width: parent.width
            height: 52
            focus: group.part < 0
            readonly property bool keyRow: true
            Accessible.role: Accessible.Button
            Accessible.name: group.league + ", " + countText.text
            // Hidden, under the layer in front, or scrolled out of the list (under the bar too).
            Accessible.ignored: !visible || !enabled || !headerInView.value
            InView { id: headerInView; item: header; view: group.view }
            Accessible.description: group.expanded ? qsTrId("GroupExpanded")
                                                   : qsTrId("GroupCollapsed")
            Accessible.onPressAction: toggle()
            Keys.onSpacePressed: toggle()
            Keys.onReturnPressed: toggle()
            Keys.onEnterPressed: toggle()
            function toggle() { if (group.groups) group.groups.tap(group.index, "BtnGroup"); }

            Rectangle {  // keyboard focus ring
                visible: header.activeFocus
                anchors.fill: parent
                anchors.margins: 2
                radius: 12
                color: "transparent"
                border.color: Theme.focusRing
                border.width: 2
            }
            Rectangle {
                id: dot
                x: 14
                width: 6; height: 6; radius: 3
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                spoken: false   // the header is named by it
                anchors.left: dot.right
                anchors.leftMargin: 8
                anchors.right: count.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: group.league
                color: Theme.accent
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.4
            }
            Rectangle {
                id: count
                anchors.right: chevron.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(24, countText.implicitWidth + 12)
                height: 22
                radius: 11
                color: Theme.surfaceHigh
                AppText {
                    id: countText
                    spoken: false
                    anchors.centerIn: parent
                    text: group.tips ? group.tips.count : ""
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.textSecondary
                }
            }
            // Down while the rows show ("muitenxuong"), pointing left once folded ("muitentrai").
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 18; height: 18
                name: "chevron"
                color: Theme.textSecondary
                rotation: group.arrow === "muitentrai" ? 180 : 90
                Behavior on rotation { NumberAnimation { duration: group.foldMs; easing.type: Easing.OutCubic } }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: header.toggle()
            }
        }

        Item {
            id: rows
            anchors.top: header.bottom
            x: 8
            width: parent.width - 16
            // From the rows' count: the list measures this group before any of its rows exists.
            height: group.expanded ? (group.tips ? group.tips.count : 0) * group.rowHeight + 8 : 0
            clip: true
            visible: height > 0
            Behavior on height { NumberAnimation { duration: group.foldMs; easing.type: Easing.OutCubic } }

            // A group's rows reach far below the screen: each is created when it comes within a row of
            // the list's visible part, not with the group, and kept from then on.
            Repeater {
                id: slots
                model: group.tips
                delegate: Loader {
                    id: slot
                    focus: group.part === index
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
                    readonly property real rowTop: group.y + rows.y + index * group.rowHeight
                    y: index * group.rowHeight
                    width: rows.width
                    height: group.rowHeight
                    readonly property bool near: group.view !== null && rowTop + 2 * height > group.view.contentY
                                                 && rowTop - height < group.view.contentY + group.view.height
                    // Once made, a row stays while its group does: nothing a user reaches (a button
                    // with the keyboard focus) goes away under them while the list scrolls.
                    property bool kept: false
                    onNearChanged: if (near) kept = true
                    active: near || kept
                    sourceComponent: Component {
                        TodayTipRow {
                            index: slot.index
                            homeTeam: slot.homeTeam
                            guestTeam: slot.guestTeam
                            homeRate: slot.homeRate
                            handicap: slot.handicap
                            guestRate: slot.guestRate
                            kickOffTime: slot.kickOffTime
                            kickOffDay: slot.kickOffDay
                            league: slot.league
                            background: slot.background
                            price: slot.price
                            priced: slot.priced
                            seen: slot.seen
                            free: slot.free
                            buttonColor: slot.buttonColor
                            rows: group.tips
                            view: group.view
                        }
                    }
                }
            }
        }
    }
}
