import QtQuick
import Matchday.Ui
import Matchday.Controls

// One message of the chat room: the user's own on the right in green, everyone else's on the left
// with an initial badge; administrators get a gold badge and a warm bubble. Texts are plain text.
Item {
    id: rowItem
    required property int index
    required property bool own
    required property bool admin
    required property string author
    required property color authorColor
    required property string initial
    required property color badgeColor
    required property string time
    required property string text
    required property color bubbleColor
    required property string likes
    required property bool likesShown
    required property color likeColor
    required property string likeButton
    property RowModel rows: null   // the room's list, which runs the row's taps
    readonly property real bubbleMax: Math.round(width * 0.72)

    height: block.height + 6

    // In the room's list the row has the keys (RowList): Space likes it. Return is the room's, which
    // sends the message being written, whatever has the keys.
    readonly property bool keyRow: true
    Keys.onSpacePressed: like()
    function like() { if (rowItem.rows) rowItem.rows.tap(rowItem.index, rowItem.likeButton); }
    FocusRing { control: rowItem; gap: -1; radius: 12 }

    // Read as one: the author (and the staff badge), the time and the text; the avatar and the like
    // button are offered on their own. Nothing of it is offered while it is scrolled out of the room.
    Accessible.role: Accessible.ListItem
    Accessible.name: rowItem.author + (rowItem.admin ? ", " + qsTrId("ChatAdmin") : "") + ", " + rowItem.time + ": " + rowItem.text
    Accessible.ignored: !visible || !enabled || !inView.value
    readonly property Flickable view: ListView.view
    InView { id: inView; item: rowItem; view: rowItem.view }

    // Only the look the message has is made: a row of the room makes half the items it would with
    // both looks there and one hidden.
    Loader {
        id: block
        width: parent.width
        sourceComponent: rowItem.own ? ownLook : otherLook
    }

    // ---- someone else's message ------------------------------------------------------------
    Component {
        id: otherLook
    Item {
        id: otherBlock
        width: block.width
        height: Math.max(badge.height, otherColumn.height)

        Rectangle {
            id: badge
            x: Theme.pad
            width: 36; height: 36; radius: 18
            color: rowItem.admin ? Theme.goldFill : rowItem.badgeColor
            Accessible.role: Accessible.Graphic
            Accessible.name: rowItem.admin ? rowItem.author + ", " + qsTrId("ChatAdmin") : rowItem.author
            Accessible.ignored: !visible || !enabled || !badgeInView.value
            InView { id: badgeInView; item: badge; view: rowItem.view }
            AppText {
                spoken: false
                anchors.centerIn: parent
                visible: !rowItem.admin
                text: rowItem.initial
                color: Theme.textOn(badge.color)
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Icon {
                anchors.centerIn: parent
                visible: rowItem.admin
                width: 20; height: 20
                name: "shield"
                color: Theme.textOnLight
            }
        }

        Column {
            id: otherColumn
            anchors.left: badge.right
            anchors.leftMargin: 10
            width: rowItem.bubbleMax
            spacing: 4

            Row {
                spacing: 8
                width: parent.width
                AppText {
                    spoken: false   // the row is read as one
                    id: otherName
                    text: rowItem.author
                    color: Theme.ink(rowItem.authorColor)
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.DemiBold
                    width: Math.min(implicitWidth, parent.width - otherChip.width - otherTime.width - 16)
                }
                Rectangle {
                    id: otherChip
                    visible: rowItem.admin
                    width: visible ? chipText.implicitWidth + 12 : 0
                    height: 16; radius: 8
                    color: Theme.adminGlow
                    anchors.verticalCenter: otherName.verticalCenter
                    AppText {
                        spoken: false   // the row is read as one
                        id: chipText
                        anchors.centerIn: parent
                        text: qsTrId("ChatAdmin")
                        color: Theme.gold
                        font.pixelSize: 10
                        font.weight: Font.Bold
                    }
                }
                AppText {
                    spoken: false   // the row is read as one
                    id: otherTime
                    text: rowItem.time
                    color: Theme.textMuted
                    font.pixelSize: Theme.sizeTiny
                    anchors.verticalCenter: otherName.verticalCenter
                }
            }

            Rectangle {
                id: otherBubble
                width: Math.min(otherText.implicitWidth, rowItem.bubbleMax - 24) + 24
                height: otherText.height + 18
                radius: 14
                color: Theme.rowFill(rowItem.bubbleColor)
                border.width: 1
                border.color: rowItem.admin ? Theme.adminBorder : Theme.cardBorder
                AppText {
                    spoken: false   // the row is read as one
                    id: otherText
                    x: 12; y: 9
                    width: Math.min(implicitWidth, rowItem.bubbleMax - 24)
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                    text: rowItem.text
                    lineHeight: 1.1
                }
            }

            LikeBar {}
        }
    }

    }

    // ---- the user's own message --------------------------------------------------------------
    Component {
        id: ownLook
    Item {
        id: ownBlock
        width: block.width
        height: Math.max(ownBadge.height, ownColumn.height)

        Rectangle {
            id: ownBadge
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            width: 36; height: 36; radius: 18
            color: rowItem.badgeColor
            Accessible.role: Accessible.Graphic
            Accessible.name: rowItem.author
            Accessible.ignored: !visible || !enabled || !ownBadgeInView.value
            InView { id: ownBadgeInView; item: ownBadge; view: rowItem.view }
            AppText {
                spoken: false
                anchors.centerIn: parent
                text: rowItem.initial
                color: Theme.textOn(ownBadge.color)
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }

        Column {
            id: ownColumn
            anchors.right: ownBadge.left
            anchors.rightMargin: 10
            width: rowItem.bubbleMax
            spacing: 4

            Row {
                anchors.right: parent.right
                spacing: 8
                AppText {
                    spoken: false   // the row is read as one
                    text: rowItem.time
                    color: Theme.textMuted
                    font.pixelSize: Theme.sizeTiny
                    anchors.verticalCenter: ownName.verticalCenter
                }
                AppText {
                    spoken: false   // the row is read as one
                    id: ownName
                    text: rowItem.author
                    color: Theme.accent
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.DemiBold
                    width: Math.min(implicitWidth, rowItem.bubbleMax - 120)
                }
            }

            Rectangle {
                anchors.right: parent.right
                width: Math.min(ownText.implicitWidth, rowItem.bubbleMax - 24) + 24
                height: ownText.height + 18
                radius: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.bubbleTop }
                    GradientStop { position: 1; color: Theme.bubbleBottom }
                }
                AppText {
                    spoken: false   // the row is read as one
                    id: ownText
                    x: 12; y: 9
                    width: Math.min(implicitWidth, rowItem.bubbleMax - 24)
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                    text: rowItem.text
                    color: Theme.textOnFill
                    lineHeight: 1.1
                }
            }

            LikeBar {
                anchors.right: parent.right
            }
        }
    }

    }

    // The like button: a heart and "Like" in the caption's colour, then the count when shown.
    component LikeBar: Item {
        id: bar
        readonly property color tint: Theme.ink(rowItem.likeColor)
        width: likeRow.width
        height: 22

        Accessible.role: Accessible.Button
        // Whose message it is and how many have liked it: every row's button says "Like".
        Accessible.name: qsTrId("ChatLike") + ": " + rowItem.author + (rowItem.likesShown ? ", " + rowItem.likes : "")
        Accessible.onPressAction: activate()
        Accessible.ignored: !visible || !enabled || !barInView.value
        InView { id: barInView; item: bar; view: rowItem.view }
        function activate() { rowItem.like(); }

        Row {
            id: likeRow
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            Item {  // a heart from a turned square and two discs
                width: 14; height: 14
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { x: 3; y: 4; width: 8; height: 8; rotation: 45; color: bar.tint }
                Rectangle { x: 1.2; y: 1.6; width: 6.6; height: 6.6; radius: 3.3; color: bar.tint }
                Rectangle { x: 6.2; y: 1.6; width: 6.6; height: 6.6; radius: 3.3; color: bar.tint }
            }
            AppText {
                spoken: false
                text: qsTrId("ChatLike")
                color: bar.tint
                font.pixelSize: Theme.sizeTiny + 1
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                spoken: false
                visible: rowItem.likesShown
                text: rowItem.likes
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeTiny + 1
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            anchors.centerIn: parent
            width: Math.max(parent.width + 12, Theme.touchTarget)
            height: Math.max(parent.height + 12, Theme.touchTarget)
            onClicked: bar.activate()
        }
    }
}
