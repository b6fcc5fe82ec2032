import QtQuick

// The small line over a list, from its status label: a spinner with "Updating…" while a refresh runs
// over the shown list, a struck-through signal with "Offline · updated HH:mm" while the list is the
// last good one. Hidden when the label is.
Rectangle {
    id: pill
    property var label: null
    readonly property bool updating: label ? label.sprite === "updating" : false
    visible: label ? label.visible && label.text !== "" : false
    width: row.implicitWidth + 24
    height: 30
    radius: height / 2
    color: updating ? theme.surfaceHigh : "#3A2A12"
    border.width: 1
    border.color: updating ? theme.cardBorder : "#6B4E1E"

    Theme { id: theme }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Spinner {
            visible: pill.updating
            width: 14; height: 14
            anchors.verticalCenter: parent.verticalCenter
            color: theme.accent
        }
        Icon {
            visible: !pill.updating
            width: 14; height: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "offline"
            color: theme.gold
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label ? pill.label.text : ""
            color: pill.updating ? theme.textSecondary : theme.gold
            font.pixelSize: theme.sizeSmall
            font.weight: Font.DemiBold
        }
    }
}
