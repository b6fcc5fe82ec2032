import QtQuick
import Matchday.Ui
import Matchday.Controls

// A tip's detail: the match, the prediction, the correct score and the analysis.
BaseScreen {
    id: screen
    panelName: "PanelTip"
    fullScreen: true
    title: screen.label("lblTop")
    leadingIcon: "close"
    leadingWidget: screen.w("BtnClose")

    function label(name) { return screen.panel ? screen.panel.w(name).text : ""; }

    // The keys scroll the analysis: the detail has them when it opens, Tab goes on to Close.
    onVisibleChanged: if (visible) Qt.callLater(takeKeys)
    Component.onCompleted: if (visible) Qt.callLater(takeKeys)   // created by its first showing
    function takeKeys() { if (screen.visible) screen.forceActiveFocus(); }
    ScrollKeys { id: scrollKeys; view: flick }
    Keys.onPressed: function (event) { event.accepted = scrollKeys.handle(event.key); }

    Flickable {
        id: flick
        anchors.top: screen.topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: body.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: Theme.pad
            y: 18
            width: parent.width - 2 * Theme.pad
            spacing: 16

            // Opened from the device without a network: the content the user bought, kept here.
            Rectangle {
                id: savedNote
                property Widget saved: screen.panel ? screen.panel.w("lblSaved") : null
                visible: saved ? saved.visible : false
                anchors.horizontalCenter: parent.horizontalCenter
                width: savedRow.implicitWidth + 24
                height: 30
                radius: 15
                color: Theme.accentSoft
                border.width: 1
                border.color: Theme.accentDark
                Row {
                    id: savedRow
                    anchors.centerIn: parent
                    spacing: 7
                    Icon { width: 14; height: 14; name: "check"; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: savedNote.saved ? savedNote.saved.text : ""
                        color: Theme.accent
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                    }
                }
            }

            // Match card
            Card {
                width: parent.width
                height: matchColumn.implicitHeight + 36
                Rectangle {  // a pitch-green glow along the top
                    anchors.left: parent.left; anchors.right: parent.right
                    height: 60; radius: Theme.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.accentGlow }
                        GradientStop { position: 1; color: Theme.accentGlowEnd }
                    }
                }
                Column {
                    id: matchColumn
                    x: 18; y: 18
                    width: parent.width - 36
                    spacing: 16
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: screen.label("lblTenGiai")
                        color: Theme.accent
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 0.5
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    Item {
                        width: parent.width
                        height: Math.max(homeCol.implicitHeight, guestCol.implicitHeight)
                        Column {
                            id: homeCol
                            width: (parent.width - 56) / 2
                            spacing: 8
                            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 40; name: "shield"; color: Theme.homeSide }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                text: screen.label("lblTeamHome")
                                font.weight: Font.DemiBold
                            }
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 44; height: 28; radius: 14
                            color: Theme.surfaceHigh
                            AppText {
                                anchors.centerIn: parent
                                text: qsTrId("Versus")
                                color: Theme.textSecondary
                                font.pixelSize: Theme.sizeSmall
                                font.weight: Font.Bold
                            }
                        }
                        Column {
                            id: guestCol
                            anchors.right: parent.right
                            width: (parent.width - 56) / 2
                            spacing: 8
                            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 40; name: "shield"; color: Theme.awaySide }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                text: screen.label("lblTeamGuess")
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        Icon { width: 15; height: 15; name: "clock"; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            text: screen.label("lblTime")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                }
            }

            // Prediction and correct score
            Row {
                width: parent.width
                spacing: 12
                Repeater {
                    model: [
                        { caption: QT_TRID_NOOP("Prediction"), label: "lblPredict", icon: "check" },
                        { caption: QT_TRID_NOOP("CorrectScore"), label: "lblCorrectScore", icon: "ball" }
                    ]
                    Card {
                        id: figure
                        required property var modelData
                        width: (parent.width - 12) / 2
                        height: 104
                        fill: Theme.accentSoft
                        borderColor: Theme.accentBorderDim
                        Column {
                            x: 14; y: 14
                            width: parent.width - 28
                            spacing: 8
                            Row {
                                spacing: 6
                                Icon { width: 15; height: 15; name: figure.modelData.icon; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                                AppText {
                                    text: qsTrId(figure.modelData.caption)
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.sizeSmall
                                }
                            }
                            AppText {
                                width: parent.width
                                text: screen.label(figure.modelData.label)
                                font.pixelSize: Theme.sizeTitle
                                font.weight: Font.Bold
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 13
                                height: 54
                                verticalAlignment: Text.AlignTop
                            }
                        }
                    }
                }
            }

            // Analysis
            Card {
                width: parent.width
                height: analysis.implicitHeight + 36
                Column {
                    id: analysis
                    x: 18; y: 18
                    width: parent.width - 36
                    spacing: 10
                    AppText {
                        text: qsTrId("Analysis")
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        text: screen.label("lblContent")
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        color: Theme.textBody
                        lineHeight: 1.3
                        verticalAlignment: Text.AlignTop
                    }
                }
            }
        }
    }
}
