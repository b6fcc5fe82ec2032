import QtQuick
import Matchday.Ui
import Matchday.Controls

// The desktop social log-in: asks for the account's access token; an empty answer cancels.
Item {
    id: prompt
    visible: Bridge.socialPromptOpen === true

    onVisibleChanged: if (visible) { token.input.text = ""; token.input.forceActiveFocus(); }

    Mask {}

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, Theme.maxDialogWidth)
        height: column.implicitHeight + 48
        radius: 20
        fill: Theme.surfaceHigh
        Column {
            id: column
            x: 22; y: 24
            width: parent.width - 44
            spacing: 16
            Row {
                spacing: 12
                Rectangle {
                    width: 40; height: 40; radius: 20
                    color: Theme.facebook
                    Icon { anchors.centerIn: parent; width: 22; height: 22; name: "facebook"; color: Theme.textOnFill }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("LoginFacebook")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTrId("SocialTokenHint")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall + 1
            }
            InputField {
                id: token
                width: parent.width
                label: qsTrId("SocialToken")
                iconName: "lock"
                password: true
            }
            Connections {
                target: token.input
                function onAccepted() { Bridge.answerSocialPrompt(token.input.text); }
            }
            Row {
                width: parent.width
                spacing: 12
                AppButton {
                    width: (parent.width - 12) / 2
                    height: 48
                    fill: "transparent"
                    borderColor: Theme.fieldBorder
                    captionColor: Theme.textPrimary
                    caption: qsTrId("Cancel")
                    onTapped: Bridge.answerSocialPrompt("")
                }
                AppButton {
                    width: (parent.width - 12) / 2
                    height: 48
                    fill: Theme.facebook
                    captionColor: Theme.textOnFill
                    caption: qsTrId("Login")
                    onTapped: Bridge.answerSocialPrompt(token.input.text)
                }
            }
        }
    }
}
