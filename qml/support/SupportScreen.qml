import QtQuick
import Matchday.Ui
import Matchday.Controls

// Support contacts: the channels the server offers, and the support e-mail address.
BaseScreen {
    id: screen
    panelName: "PanelHoTro"
    property Widget grid: Bridge.find("PanelHoTro/Grid")
    property Widget background: panel ? panel.w("BgSprite") : null

    Mask {
        closeLabel: qsTrId("Close")
        onTapped: { var b = screen.w("BtnClose"); if (b) b.tap(); }
    }

    // The controller fits the background to the number of channels; the card follows its height,
    // scaled from the background's design width to the card's width.
    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, Theme.maxDialogWidth)
        height: Math.max(column.implicitHeight + 44,
                         screen.background && screen.background.size.width > 0
                             ? screen.background.size.height * width / screen.background.size.width : 0)
        radius: 20
        fill: Theme.surfaceHigh
        Behavior on height { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

        Column {
            id: column
            x: 22; y: 24
            width: parent.width - 44
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52; radius: 26
                color: Theme.accentSoft
                Icon { anchors.centerIn: parent; width: 28; height: 28; name: "help"; color: Theme.accent }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("Support")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: qsTrId("SupportIntro")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                bottomPadding: 4
            }
            Repeater {
                model: [
                    { button: "btnSdt", icon: "phone", caption: QT_TRID_NOOP("Hotline") },
                    { button: "btnZalo", icon: "chat", caption: QT_TRID_NOOP("ChatZalo") },
                    { button: "btnMessenger", icon: "facebook", caption: QT_TRID_NOOP("ChatMessenger") }
                ]
                AppButton {
                    required property var modelData
                    width: column.width
                    height: 46
                    widget: screen.w(modelData.button)
                    caption: qsTrId(modelData.caption)
                    iconName: modelData.icon
                    fill: Theme.card
                    captionColor: Theme.textPrimary
                    borderColor: Theme.cardBorder
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("SupportEmail")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
            LinkButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                widget: screen.w("BtnEmail")
                caption: screen.w("lblEmail") ? screen.w("lblEmail").text : ""
                pixelSize: Theme.sizeBody
            }
            AppButton {
                width: parent.width
                height: 46
                widget: screen.w("BtnClose")
                caption: qsTrId("Close")
            }
        }
    }
}
