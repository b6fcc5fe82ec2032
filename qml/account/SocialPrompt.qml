import QtQuick
import Matchday.Ui
import Matchday.Controls

// The desktop social log-in: asks for the account's access token; an empty answer cancels.
Item {
    id: prompt
    visible: Bridge.socialPromptOpen === true

    // Once the prompt is the layer in front (it takes input only then), the keys go to its field.
    onVisibleChanged: if (visible) Qt.callLater(open)
    Component.onCompleted: if (visible) Qt.callLater(open)   // created by its first showing
    function open() {
        token.input.text = "";
        token.input.forceActiveFocus();
    }

    // Return sends the token, as the log-in button does, and goes no further: the form behind the
    // prompt never sees it. A focused Cancel button takes its own Return first.
    function submit() { Bridge.answerSocialPrompt(token.input.text); }
    Keys.onReturnPressed: function (event) { event.accepted = true; submit(); }
    Keys.onEnterPressed: function (event) { event.accepted = true; submit(); }
    Connections {  // Return with the keys elsewhere in the window
        target: Bridge
        function onSocialPromptReturn() { prompt.submit(); }
    }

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
                    onTapped: prompt.submit()
                }
            }
        }
    }
}
