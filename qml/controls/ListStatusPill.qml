import QtQuick
import Matchday.Ui

// The small line over a list, from its status label: a spinner with "Updating…" while a refresh runs
// over the shown list, a struck-through signal with "Offline · updated HH:mm" while the list is the
// last good one. Hidden when the label is.
Rectangle {
    id: pill
    property Widget label: null
    readonly property bool updating: label ? label.sprite === "updating" : false
    visible: label ? label.visible && label.text !== "" : false
    width: row.implicitWidth + 24
    height: 30
    radius: height / 2
    color: updating ? Theme.surfaceHigh : Theme.offlineSurface
    border.width: 1
    border.color: updating ? Theme.cardBorder : Theme.offlineBorder

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Spinner {
            visible: pill.updating
            width: 14; height: 14
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
        }
        Icon {
            visible: !pill.updating
            width: 14; height: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "offline"
            color: Theme.gold
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label ? pill.label.text : ""
            color: pill.updating ? Theme.textSecondary : Theme.gold
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
        }
    }
}
