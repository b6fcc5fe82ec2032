import QtQuick

// The app's top bar on the tab screens: logo, app name and the screen's subtitle.
Item {
    id: header
    property string subtitle: ""
    width: parent ? parent.width : 400
    height: 76

    Rectangle {
        id: logo
        width: 40; height: 40
        radius: 12
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accentLight }
            GradientStop { position: 1; color: Theme.accentDark }
        }
        Icon {
            anchors.centerIn: parent
            width: 26; height: 26
            stroke: 1.6
            name: "ball"
            color: Theme.textOnFill
        }
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 120
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        AppText {
            width: parent.width
            text: "Matchday"
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            font.letterSpacing: 0.3
        }
        AppText {
            width: parent.width
            text: header.subtitle
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall
        }
    }
}
