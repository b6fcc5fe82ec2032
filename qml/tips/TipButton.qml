import QtQuick
import Matchday.Ui
import Matchday.Controls

// The action button of every tip row, in its three looks: "Free", the price in coins, or "See" once
// unlocked. The look follows the row's roles (which caption shows, the background colour); a tap is
// `activated`, which the row hands to its list, where it runs the unlock flow.
Rectangle {
    id: action
    property bool free: false          // super-tip rows have no free look
    property bool seen: false
    property bool priced: false
    property string price: ""
    property color tint: Theme.accent
    property string subject: ""       // what the button unlocks (the teams, a title), for screen readers
    property bool offered: true       // false while the row holding it is outside its list's view
    property Flickable view: null     // the list holding the row: the button is offered while it shows in it
    signal activated()

    readonly property string caption: free ? qsTrId("Free")
                                    : seen ? qsTrId("See")
                                    : priced ? price + " " + qsTrId("CoinUnit") : ""

    width: 104
    height: 42
    radius: height / 2
    color: tint
    scale: tapArea.pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }

    // Its row has the keys in its list (RowList) and presses it on Space or Return: no Tab stop.
    activeFocusOnTab: false
    Accessible.role: Accessible.Button
    Accessible.name: subject !== "" ? subject + ": " + caption : caption
    Accessible.onPressAction: activate()
    // Hidden, under the layer in front, or out of its list's view (under the bar below it too).
    Accessible.ignored: !visible || !enabled || !offered || !inView.value
    InView { id: inView; item: action; view: action.view }
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() { action.activated(); }

    Rectangle {  // a soft sheen, light enough that the captions keep 4.5:1
        anchors.fill: parent
        radius: parent.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sheen }
            GradientStop { position: 1; color: Theme.sheenEnd }
        }
    }
    Rectangle {  // keyboard focus ring
        visible: action.activeFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.color: Theme.focusRing
        border.width: 2
    }
    // "Free" or "See": one caption, only "Free" shrinks to fit.
    AppText {
        spoken: false
        anchors.centerIn: parent
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        visible: action.free || action.seen
        text: action.free ? qsTrId("Free") : qsTrId("See")
        font.pixelSize: 13
        font.weight: Font.Bold
        fontSizeMode: action.free ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 10
        // White on the free look's green is 3.9:1; the dark caption is 4.8:1 or more.
        color: action.free ? Theme.textOnLight : Theme.textOnFill
    }
    Row {
        anchors.centerIn: parent
        spacing: 5
        visible: action.priced
        Icon {
            width: 16; height: 16
            name: "coin"
            color: Theme.gold
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            AppText {  // long prices shrink to fit the button
                spoken: false
                width: Math.min(implicitWidth, action.width - 38)
                text: action.price
                font.pixelSize: 15
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                color: Theme.textOnFill
                height: 18
            }
            AppText {
                spoken: false
                text: qsTrId("CoinUnit")
                font.pixelSize: 10
                color: Theme.textOnFillSoft
                height: 12
            }
        }
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        anchors.margins: -6
        onClicked: action.activate()
    }
}
