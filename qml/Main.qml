import QtQuick
import QtQuick.Window

Window {
    id: window
    width: 400
    height: 760
    visible: true
    title: "Matchday"
    color: "#0F1720"

    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Matchday"
    }
}
