import QtQuick
import Matchday.Ui
import Matchday.Controls

// A notice dialog: the message, the main button and (for the log-in notice) a cancel button.
BaseScreen {
    id: notice
    property bool plain: false
    property string iconName: "info"
    property Widget mainButton: panel ? panel.w("BtnMain") : null
    property Widget mainCaption: panel ? panel.w("lblBtnmain") : null
    property Widget cancelButton: panel ? panel.optional("BtnCancel") : null

    // The default button has the keys when the notice comes up: Cancel where the notice asks a
    // question (Return never takes its action unless Tab has chosen it), OK on a plain notice.
    onVisibleChanged: if (visible) Qt.callLater(focusDefault)
    function focusDefault() {
        if (visible) (buttons.twoButtons ? cancel : main).forceActiveFocus();
    }

    Mask {}

    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 56, Theme.maxDialogWidth)
        height: content.implicitHeight + 48
        fill: Theme.surfaceHigh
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
                color: Theme.accentSoft
                Icon {
                    anchors.centerIn: parent
                    width: 28; height: 28
                    name: notice.iconName
                    color: Theme.accent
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
                font.pixelSize: Theme.sizeBody + 1
            }
            // The balance beside a price: a gold chip under the question.
            Rectangle {
                id: note
                readonly property Widget widget: notice.panel ? notice.panel.optional("lblSoDu") : null
                visible: widget !== null && widget.visible
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(noteText.implicitWidth + 52, content.width)
                height: 34
                radius: 17
                color: Theme.warnSurface
                border.color: Theme.warnBorder
                Row {
                    id: noteRow
                    anchors.centerIn: parent
                    spacing: 8
                    Icon {
                        width: 16; height: 16
                        name: "coin"
                        color: Theme.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        id: noteText
                        width: Math.min(implicitWidth, content.width - 52)
                        anchors.verticalCenter: parent.verticalCenter
                        text: note.widget ? note.widget.text : ""
                        color: Theme.gold
                        font.pixelSize: Theme.sizeSmall + 1
                        font.weight: Font.DemiBold
                    }
                }
            }
            Row {
                id: buttons
                width: parent.width
                spacing: 12
                readonly property bool twoButtons: notice.cancelButton !== null && notice.cancelButton.visible
                AppButton {
                    id: cancel
                    widget: notice.cancelButton
                    visible: buttons.twoButtons
                    width: (buttons.width - buttons.spacing) / 2
                    height: 48
                    fill: "transparent"
                    borderColor: Theme.fieldBorder
                    captionColor: Theme.textPrimary
                    caption: qsTrId("Cancel")
                }
                AppButton {
                    id: main
                    widget: notice.mainButton
                    width: buttons.twoButtons ? (buttons.width - buttons.spacing) / 2 : buttons.width
                    height: 48
                    caption: notice.plain ? qsTrId("OK")
                                          : (notice.mainCaption ? notice.mainCaption.text : "")
                }
            }
        }
    }
}
