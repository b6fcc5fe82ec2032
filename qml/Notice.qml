import QtQuick
import "controls"

// A notice dialog: the message, the main button and (for the log-in notice) a cancel button.
Item {
    id: notice
    property var panel: null
    property bool plain: false
    property string iconName: "info"
    property var mainButton: panel ? panel.w("BtnMain") : null
    property var mainCaption: panel ? panel.w("lblBtnmain") : null
    property var cancelButton: panel ? panel.w("BtnCancel") : null
    visible: panel ? panel.visible : false

    Theme { id: theme }

    Mask {}

    Card {
        id: card
        anchors.centerIn: parent
        width: parent.width - 56
        height: content.implicitHeight + 48
        fill: theme.surfaceHigh
        radius: 20
        scale: notice.visible ? 1 : 0.92
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: 28
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 18

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52; radius: 26
                color: theme.accentSoft
                Icon {
                    anchors.centerIn: parent
                    width: 28; height: 28
                    name: notice.iconName
                    color: theme.accent
                }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                maximumLineCount: 12
                lineHeight: 1.15
                text: notice.panel ? notice.panel.w("lblThongBao").text : ""
                font.pixelSize: theme.sizeBody + 1
            }
            Row {
                id: buttons
                width: parent.width
                spacing: 12
                readonly property bool twoButtons: notice.cancelButton !== null && notice.cancelButton.visible
                AppButton {
                    widget: notice.cancelButton
                    visible: buttons.twoButtons
                    width: (buttons.width - buttons.spacing) / 2
                    height: 48
                    fill: "transparent"
                    borderColor: theme.fieldBorder
                    captionColor: theme.textPrimary
                    caption: (texts.revision, texts.text("Cancel"))
                }
                AppButton {
                    widget: notice.mainButton
                    width: buttons.twoButtons ? (buttons.width - buttons.spacing) / 2 : buttons.width
                    height: 48
                    caption: notice.plain ? (texts.revision, texts.text("OK"))
                                          : (notice.mainCaption ? notice.mainCaption.text : "")
                }
            }
        }
    }
}
