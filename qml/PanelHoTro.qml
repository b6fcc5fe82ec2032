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
            Row {  // hotline, Zalo, Messenger
                id: channels
                width: parent.width
                spacing: 10
                Repeater {
                    model: [
                        { button: "btnSdt", icon: "phone", caption: "Hotline" },
                        { button: "btnZalo", icon: "chat", caption: "ChatZalo" },
                        { button: "btnMessenger", icon: "chat", caption: "ChatMessenger" }
                    ]
                    Rectangle {
                        required property var modelData
                        property var button: screen.panel ? screen.panel.w(modelData.button) : null
                        visible: button ? button.visible : false
                        width: (channels.width - 2 * channels.spacing) / 3
                        height: 78
                        radius: 14
                        color: channelArea.pressed ? theme.surface : theme.field
                        border.color: theme.cardBorder
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 10
                            spacing: 6
                            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 24; height: 24; name: modelData.icon; color: theme.accent }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                text: (texts.revision, texts.text(modelData.caption))
                                font.pixelSize: theme.sizeTiny
                                color: theme.textSecondary
                            }
                        }
                        MouseArea { id: channelArea; anchors.fill: parent; onClicked: if (parent.button) parent.button.tap() }
                    }
                }
            }
            Rectangle {  // the e-mail address, a tap writes to it
                property var button: screen.panel ? screen.panel.w("BtnEmail") : null
                width: parent.width
                height: 48
                radius: 12
                color: mailArea.pressed ? theme.surface : theme.field
                border.color: theme.cardBorder
                Icon { id: mailIcon; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18; name: "mail"; color: theme.textSecondary }
                AppText {
                    anchors.left: mailIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.panel ? screen.panel.w("lblEmail").text : ""
                    color: theme.accent
                    font.weight: Font.DemiBold
                }
                MouseArea { id: mailArea; anchors.fill: parent; onClicked: if (parent.button) parent.button.tap() }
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
