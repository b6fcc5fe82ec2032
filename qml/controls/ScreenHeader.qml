import QtQuick
import Matchday.Ui

// The top bar of a full screen: a leading icon button, a title and room for trailing items.
Rectangle {
    id: header
    property string title: ""
    property Widget leadingWidget: null
    property string leadingIcon: "back"
    property bool showLeading: true
    default property alias trailing: trail.data
    signal leadingTapped()

    width: parent ? parent.width : 400
    height: Theme.headerHeight
    color: Theme.bgTop

    IconButton {
        id: lead
        visible: header.showLeading && (header.leadingWidget ? header.leadingWidget.visible : true)
        widget: null
        iconName: header.leadingIcon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        onTapped: {
            if (header.leadingWidget) header.leadingWidget.tap();
            header.leadingTapped();
        }
    }
    AppText {
        anchors.left: lead.visible ? lead.right : parent.left
        anchors.leftMargin: lead.visible ? 12 : Theme.pad
        anchors.right: trail.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    Row {
        id: trail
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width; height: 1
        color: Theme.divider
    }
}
