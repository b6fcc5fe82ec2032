import QtQuick
import Matchday.Ui
import Matchday.Controls

// One super tip: its icon (the server's picture once it has arrived, else the built-in star), the
// title and the unlock button. A pinned tip has a gold frame and a "pinned" badge.
Item {
    id: rowItem
    required property int index
    required property string title
    required property bool pinned
    required property bool builtInIcon
    required property bool textureShown
    required property string picture
    required property size pictureSize
    required property string price
    required property bool priced
    required property bool seen
    required property color buttonColor
    property RecordModel rows: null   // the list the row belongs to, which runs its taps
    // The pinned style's picture is always shown at the box's size; the normal one's when it came.
    readonly property string shownPicture: pinned || textureShown ? picture : ""
    readonly property size wantedSize: pinned ? Qt.size(100, 100) : pictureSize

    height: 112

    // In its list the row has the keys (RowList): Space or Return presses its button.
    readonly property bool keyRow: true
    Keys.onSpacePressed: action.activate()
    Keys.onReturnPressed: action.activate()
    Keys.onEnterPressed: action.activate()

    // Read as one: the badge, the title and what the button offers; not offered while it is
    // scrolled out of the list.
    Accessible.role: Accessible.ListItem
    Accessible.name: (rowItem.pinned ? qsTrId("Pinned") + ", " : "") + (rowItem.title !== "" ? rowItem.title : qsTrId("TabTips"))
                     + ", " + action.caption
    Accessible.ignored: !visible || !enabled || !inView.value
    InView { id: inView; item: rowItem; view: rowItem.ListView.view }

    Card {
        id: card
        x: Theme.pad
        y: 6
        width: rowItem.width - 2 * Theme.pad
        height: rowItem.height - 12
        fill: rowItem.pinned ? Theme.pinnedCard : Theme.card
        borderColor: rowItem.pinned ? Theme.goldBorder : Theme.cardBorder
        FocusRing { control: rowItem; radius: card.radius + gap; z: 1 }

        Rectangle {  // the pinned tip's warm glow along the top
            visible: rowItem.pinned
            anchors.fill: parent
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldGlow }
                GradientStop { position: 0.7; color: Theme.goldGlowEnd }
            }
        }

        // Icon
        Rectangle {
            id: iconBox
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 64; height: 64
            radius: 14
            color: rowItem.pinned ? Theme.goldSoft : Theme.surfaceHigh
            clip: true
            Accessible.ignored: true   // the picture of the title the row is named by
            Icon {
                anchors.centerIn: parent
                visible: rowItem.builtInIcon || image.status !== Image.Ready
                width: 30; height: 30
                name: "star"
                color: Theme.gold
            }
            Image {
                id: image
                anchors.centerIn: parent
                // Icons under 100 pixels keep their own size (the texture's size), bigger ones fill the box.
                readonly property size wanted: rowItem.wantedSize
                readonly property bool small: wanted.width > 0 && wanted.width < 100 && wanted.height < 100
                width: small ? Math.min(wanted.width, parent.width) : parent.width
                height: small ? Math.min(wanted.height, parent.height) : parent.height
                source: rowItem.shownPicture
                visible: source !== "" && !rowItem.builtInIcon
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                smooth: true
            }
        }

        Column {
            anchors.left: iconBox.right
            anchors.leftMargin: 12
            anchors.right: action.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {  // the pinned badge
                visible: rowItem.pinned
                width: badge.implicitWidth + 14
                height: 20
                radius: 10
                color: Theme.goldSoft
                border.color: Theme.goldBorder
                Row {
                    id: badge
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        width: 12; height: 12
                        name: "crown"
                        color: Theme.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        spoken: false
                        text: qsTrId("Pinned")
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        font.letterSpacing: 0.5
                        font.capitalization: Font.AllUppercase
                        color: Theme.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            AppText {
                spoken: false
                width: parent.width
                text: rowItem.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                maximumLineCount: rowItem.pinned ? 2 : 3
                elide: Text.ElideRight
                verticalAlignment: Text.AlignTop
            }
        }

        TipButton {
            id: action
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 98
            seen: rowItem.seen
            priced: rowItem.priced
            price: rowItem.price
            tint: rowItem.buttonColor
            subject: rowItem.title
            view: rowItem.ListView.view
            onActivated: if (rowItem.rows) rowItem.rows.tap(rowItem.index, "BtnBuy")
        }
    }
}
