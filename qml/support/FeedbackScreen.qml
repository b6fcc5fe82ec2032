import QtQuick
import Matchday.Ui
import QtQuick.Controls
import Matchday.Controls

// Feedback: a reply address and a message for the service.
BaseScreen {
    id: screen
    panelName: "PanelFeedback"
    fullScreen: true
    title: qsTrId("Feedback")
    leadingIcon: "back"
    leadingWidget: screen.w("BtnBack")
    onBackgroundTapped: screen.forceActiveFocus()
    property Widget message: panel ? panel.w("InputFeedback") : null

    Flickable {
        anchors.top: screen.topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            x: Theme.pad
            y: 20
            width: parent.width - 2 * Theme.pad
            spacing: 18

            Row {
                width: parent.width
                spacing: 14
                Rectangle {
                    width: 48; height: 48; radius: 24
                    color: Theme.accentSoft
                    Icon { anchors.centerIn: parent; width: 24; height: 24; name: "thumb"; color: Theme.accent }
                }
                AppText {
                    width: parent.width - 62
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    text: qsTrId("FeedbackIntro")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall + 1
                }
            }

            InputField {
                id: email
                width: parent.width
                widget: screen.w("InputEmail")
                label: qsTrId("FeedbackEmail")
                iconName: "mail"
                Component.onCompleted: email.input.inputMethodHints = Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }

            Column {
                width: parent.width
                spacing: 6
                AppText {
                    width: parent.width
                    text: qsTrId("FeedbackMessage")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Medium
                }
                Rectangle {
                    width: parent.width
                    height: 200
                    radius: Theme.radiusSmall
                    color: Theme.field
                    border.width: area.activeFocus ? 2 : 1
                    border.color: area.activeFocus ? Theme.accent : Theme.fieldBorder

                    ScrollView {
                        id: scroll
                        anchors.fill: parent
                        anchors.margins: 4
                        // A screen reader reads the field inside; the view and its bars (the style's,
                        // placed as the style places them) are no controls of their own for it. A bar
                        // takes the flag only once the view is complete: set while the view attaches
                        // it, the flag is lost.
                        Accessible.ignored: true
                        property bool barsLeftOut: false
                        Component.onCompleted: barsLeftOut = true
                        ScrollBar.vertical: ScrollBar {
                            parent: scroll
                            x: scroll.mirrored ? 0 : scroll.width - width
                            y: scroll.topPadding
                            height: scroll.availableHeight
                            active: scroll.ScrollBar.horizontal.active
                            Accessible.ignored: scroll.barsLeftOut
                        }
                        ScrollBar.horizontal: ScrollBar {
                            parent: scroll
                            x: scroll.leftPadding
                            y: scroll.height - height
                            width: scroll.availableWidth
                            active: scroll.ScrollBar.vertical.active
                            Accessible.ignored: scroll.barsLeftOut
                        }
                        TextArea {
                            id: area
                            background: null
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            color: Theme.textPrimary
                            placeholderTextColor: Theme.textMuted
                            selectionColor: Theme.accentDark
                            selectedTextColor: Theme.textOnFill
                            font.family: Theme.font
                            font.pixelSize: Theme.sizeBody
                            placeholderText: screen.message ? screen.message.placeholder : ""
                            enabled: screen.message ? screen.message.enabled : true
                            selectByMouse: true
                            Accessible.name: qsTrId("FeedbackMessage")
                            Accessible.ignored: !visible || !enabled
                            // Return sends the form (the app's key routing); Shift+Return starts a new line.
                            Keys.onReturnPressed: function (event) {
                                event.accepted = !(event.modifiers & Qt.ShiftModifier);
                                if (event.accepted) Bridge.returnKey();
                            }
                            Keys.onEnterPressed: function (event) { event.accepted = true; Bridge.returnKey(); }
                            // Tab moves on to the send button instead of typing a tab character.
                            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                            Component.onCompleted: text = screen.message ? screen.message.text : ""
                            onTextChanged: if (screen.message && text !== screen.message.text) screen.message.type(text)
                        }
                    }
                    Connections {
                        target: screen.message
                        function onTextChanged() { if (area.text !== screen.message.text) area.text = screen.message.text; }
                    }
                }
            }

            AppButton {
                width: parent.width
                height: 50
                widget: screen.w("BtnSend")
                caption: qsTrId("Send")
                iconName: "check"
            }
        }
    }
}
