import QtQuick
import "controls"

// Support: the contact e-mail address.
Item {
    id: screen
    property var panel: bridge.find("PanelHoTro")
    visible: panel ? panel.visible : false

    Theme { id: theme }

    Mask {}

    Card {
        anchors.centerIn: parent
        width: parent.width - 56
        height: column.implicitHeight + 48
        radius: 20
        fill: theme.surfaceHigh
        Column {
            id: column
            x: 24; y: 26
            width: parent.width - 48
            spacing: 16
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52; radius: 26
                color: theme.accentSoft
                Icon { anchors.centerIn: parent; width: 28; height: 28; name: "mail"; color: theme.accent }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: (texts.revision, texts.text("Support"))
                font.pixelSize: theme.sizeHeading
                font.weight: Font.Bold
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                text: screen.panel ? screen.panel.w("lblEmail").text : ""
                color: theme.accent
                font.weight: Font.DemiBold
            }
            AppButton {
                width: parent.width
                height: 48
                widget: screen.panel ? screen.panel.w("BtnClose") : null
                caption: (texts.revision, texts.text("Close"))
            }
        }
    }
}
