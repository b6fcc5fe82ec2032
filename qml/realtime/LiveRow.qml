import QtQuick
import Matchday.Ui
import Matchday.Controls

// One entry of the live feed: time and league, the match, the prediction and the pick, and the
// state icon (win, lost, draw, in play, still to come). The newest shown entry carries a green
// stripe. A hidden entry takes no room. Every icon is made of plain rectangles, so a long list
// costs no canvas and no image decoding.
Item {
    id: rowItem
    required property int index
    required property bool shown
    required property color background
    required property bool newest
    required property bool settled
    required property string result     // "win", "Lost" or "draw" once settled
    required property bool inPlay
    required property bool turning
    required property string match
    required property string dateLeague
    required property string odds
    required property string pick
    property bool pooled: false

    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false

    visible: shown
    height: shown ? card.height + 12 : 0
    readonly property bool keyRow: true   // read with the keys in its list (RowList)

    // Read as one: the time and league, the match, the prediction and the pick; not offered while
    // it is scrolled out of the list.
    Accessible.role: Accessible.ListItem
    Accessible.name: {
        let name = "";
        for (const part of [rowItem.dateLeague, rowItem.match, rowItem.odds, rowItem.pick])
            if (part.trim() !== "") name += (name !== "" ? ", " : "") + part;
        return name;
    }
    Accessible.ignored: !visible || !enabled || !inView.value
    InView { id: inView; item: rowItem; view: rowItem.ListView.view }

    Card {
        id: card
        x: Theme.pad
        y: 6
        width: rowItem.width - 2 * Theme.pad
        height: body.height + 26
        fill: Theme.rowFill(rowItem.background)
        borderColor: rowItem.newest ? Theme.accentBorder : Theme.cardBorder
        FocusRing { control: rowItem; radius: card.radius + gap; z: 1 }

        Rectangle {   // the newest entry's stripe
            visible: rowItem.newest
            x: 0; y: 10
            width: 4; height: parent.height - 20
            radius: 2
            color: Theme.accent
        }

        Column {
            id: body
            x: 16
            y: 13
            width: parent.width - 32
            spacing: 6

            Item {
                width: parent.width
                height: 28
                AppText {
                    spoken: false
                    anchors.left: parent.left
                    anchors.right: stateIcon.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: rowItem.dateLeague
                    color: rowItem.newest ? Theme.accent : Theme.textSecondary
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                // ---- the state icon ----------------------------------------------------------
                Item {
                    id: stateIcon
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28

                    Rectangle {   // settled: a filled disc with its mark
                        anchors.fill: parent
                        visible: rowItem.settled
                        radius: 14
                        color: rowItem.result === "win" ? Theme.accent : rowItem.result === "Lost" ? Theme.danger : Theme.goldFill

                        Item {    // win: a tick
                            anchors.fill: parent
                            visible: rowItem.result === "win"
                            Rectangle { x: 7; y: 14; width: 7; height: 3; radius: 1.5; rotation: 45; color: Theme.textOnFill }
                            Rectangle { x: 10; y: 12; width: 12; height: 3; radius: 1.5; rotation: -50; color: Theme.textOnFill }
                        }
                        Item {    // lost: a cross
                            anchors.fill: parent
                            visible: rowItem.result === "Lost"
                            Rectangle { anchors.centerIn: parent; width: 14; height: 3; radius: 1.5; rotation: 45; color: Theme.textOnFill }
                            Rectangle { anchors.centerIn: parent; width: 14; height: 3; radius: 1.5; rotation: -45; color: Theme.textOnFill }
                        }
                        Column {  // draw: an equals sign
                            anchors.centerIn: parent
                            visible: rowItem.result === "draw"
                            spacing: 3
                            Rectangle { width: 12; height: 3; radius: 1.5; color: Theme.textOnGold }
                            Rectangle { width: 12; height: 3; radius: 1.5; color: Theme.textOnGold }
                        }
                    }

                    Item {        // in play (turning) or still to come (still, dimmed)
                        anchors.fill: parent
                        visible: rowItem.inPlay
                        Rectangle {
                            anchors.fill: parent
                            radius: 14
                            color: "transparent"
                            border.width: 2.5
                            border.color: rowItem.turning ? Theme.accentBorder : Theme.fieldBorder
                        }
                        Rectangle {   // the ball in the middle
                            anchors.centerIn: parent
                            width: 8; height: 8; radius: 4
                            color: rowItem.turning ? Theme.accent : Theme.textMuted
                        }
                        Item {
                            id: spinner
                            anchors.fill: parent
                            // A head and a fading tail on the ring.
                            Repeater {
                                model: 3
                                Rectangle {
                                    required property int index
                                    readonly property real a: (-90 - index * 28) * Math.PI / 180
                                    x: 14 + 12.75 * Math.cos(a) - width / 2
                                    y: 14 + 12.75 * Math.sin(a) - height / 2
                                    width: 5 - index; height: width; radius: width / 2
                                    color: rowItem.turning ? Theme.accent : Theme.textMuted
                                    opacity: 1 - index * 0.3
                                }
                            }
                            RotationAnimator on rotation {
                                from: 0; to: 360
                                duration: 1200
                                loops: Animation.Infinite
                                running: rowItem.turning && rowItem.shown && !rowItem.pooled
                            }
                        }
                        Connections {   // still to come: the head rests at the top
                            target: rowItem
                            function onTurningChanged() { if (!rowItem.turning) spinner.rotation = 0; }
                        }
                    }
                }
            }

            AppText {
                spoken: false
                width: parent.width
                textFormat: Text.PlainText
                text: rowItem.match
                font.pixelSize: 16
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }

            Item {
                width: parent.width
                height: Math.max(oddsText.height, pick.height)
                AppText {
                    spoken: false
                    id: oddsText
                    anchors.left: parent.left
                    anchors.right: pick.left
                    anchors.rightMargin: 12
                    textFormat: Text.PlainText
                    text: rowItem.odds
                    color: Theme.textBody
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    lineHeight: 1.15
                }
                Rectangle {
                    id: pick
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: Math.min(pickText.implicitWidth + 20, parent.width * 0.45)
                    height: 28
                    radius: 14
                    color: Theme.accentSoft
                    border.color: Theme.accentBorder
                    border.width: 1
                    AppText {
                        spoken: false
                        id: pickText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 20)
                        textFormat: Text.PlainText
                        text: rowItem.pick
                        color: Theme.accent
                        font.pixelSize: 13
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
