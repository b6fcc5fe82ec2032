import QtQuick
import Matchday.Ui
import Matchday.Controls

// About Matchday: the version, the licence and the libraries the app is built with.
BaseScreen {
    id: screen
    panelName: "PanelAbout"
    fullScreen: true
    title: qsTrId("AboutTitle")
    leadingIcon: "back"
    leadingWidget: screen.w("BtnBack")
    property Widget version: w("lblVersion")
    property Widget qtVersion: w("lblQtVersion")

    Flickable {
        id: page
        anchors.top: screen.topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            y: 24
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: 10

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; radius: 20
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.accentLight }
                    GradientStop { position: 1; color: Theme.accentDark }
                }
                Icon { anchors.centerIn: parent; width: 40; height: 40; stroke: 1.6; name: "ball"; color: Theme.textOnFill }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Matchday"
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("AboutVersion").replace("{0}", (screen.version ? screen.version.text : ""))
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
            AppText {
                topPadding: 8
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("AboutLicence")
                color: Theme.textBody
                font.pixelSize: Theme.sizeSmall
            }

            AppText {
                topPadding: 14
                leftPadding: 4
                text: qsTrId("AboutLibraries")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
            Card {
                width: parent.width
                height: libraries.implicitHeight
                Column {
                    id: libraries
                    width: parent.width
                    Repeater {
                        // Names and licence identifiers (SPDX) are the same in every language.
                        model: [
                            { name: "Qt " + (screen.qtVersion ? screen.qtVersion.text : ""), licence: "LGPL-3.0" },
                            { name: "QtKeychain", licence: "BSD-3-Clause" },
                            { name: "nlohmann/json", licence: "MIT" },
                            { name: "Noto Sans, Noto Color Emoji", licence: "OFL-1.1" }
                        ]
                        Column {
                            id: library
                            required property var modelData
                            required property int index
                            width: parent.width
                            Rectangle {
                                visible: library.index > 0
                                x: 16; width: parent.width - 32; height: 1
                                color: Theme.divider
                            }
                            Item {
                                id: libraryRow
                                width: parent.width
                                height: 48
                                Accessible.role: Accessible.StaticText
                                Accessible.name: library.modelData.name + ", " + library.modelData.licence
                                Accessible.ignored: !visible || !enabled || !libraryInView.value
                                InView { id: libraryInView; item: libraryRow; view: page }
                                AppText {
                                    spoken: false   // the row is read as one
                                    anchors.left: parent.left
                                    anchors.leftMargin: 16
                                    anchors.right: licence.left
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: library.modelData.name
                                    font.weight: Font.DemiBold
                                }
                                AppText {
                                    spoken: false   // the row is read as one
                                    id: licence
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: library.modelData.licence
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.sizeSmall
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
