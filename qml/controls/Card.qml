import QtQuick

// A rounded card with a soft drop shadow.
Item {
    id: card
    default property alias content: body.data
    // Theme's card and cardBorder; its radius written out.
    property color fill: Theme.card
    property color borderColor: Theme.cardBorder
    property int radius: 14
    property bool shadow: true

    Rectangle {  // shadow: two soft offset layers
        visible: card.shadow
        anchors.fill: parent
        anchors.topMargin: 4; anchors.bottomMargin: -6
        anchors.leftMargin: 2; anchors.rightMargin: 2
        radius: card.radius + 2
        color: Theme.shadow
        opacity: 0.28
    }
    Rectangle {
        visible: card.shadow
        anchors.fill: parent
        anchors.topMargin: 2; anchors.bottomMargin: -3
        radius: card.radius + 1
        color: Theme.shadow
        opacity: 0.22
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.fill
        border.color: card.borderColor
        border.width: 1
    }
    Item {
        id: body
        anchors.fill: parent
    }
}
