import QtQuick
import Matchday.Ui
import Matchday.Controls

// Settings: the app language, light or dark, and the kick-off reminders.
BaseScreen {
    id: screen
    panelName: "PanelSetting"
    fullScreen: true
    title: qsTrId("Settings")
    leadingIcon: "back"
    leadingWidget: screen.w("BtnBack")

    Column {
        anchors.top: screen.topBar.bottom
        anchors.topMargin: 22
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: 10

        Row {
            spacing: 8
            leftPadding: 4
            Icon { width: 16; height: 16; name: "globe"; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: qsTrId("Language")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
        }

        Card {
            width: parent.width
            height: 2 * 60 + 1
            Column {
                anchors.fill: parent
                Repeater {
                    model: [
                        { toggle: "EToggle", caption: QT_TRID_NOOP("English"), native: "English" },
                        { toggle: "VToggle", caption: QT_TRID_NOOP("Vietnamese"), native: "Tiếng Việt" }
                    ]
                    Column {
                        id: language
                        required property var modelData
                        required property int index
                        property Widget toggle: screen.panel ? screen.panel.w(modelData.toggle) : null
                        width: parent.width
                        Rectangle {
                            visible: language.index > 0
                            x: 16; width: parent.width - 32; height: 1
                            color: Theme.divider
                        }
                        Item {
                            width: parent.width
                            height: 60
                            visible: language.toggle ? language.toggle.visible : false
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 1
                                radius: Theme.radius
                                color: Theme.pressTint
                                opacity: rowArea.pressed ? 0.05 : 0
                            }
                            Column {
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: radio.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                AppText {
                                    spoken: false   // the option is named by it
                                    width: parent.width
                                    text: language.modelData.native
                                    font.weight: Font.DemiBold
                                }
                                AppText {
                                    spoken: false
                                    width: parent.width
                                    text: qsTrId(language.modelData.caption)
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.sizeSmall
                                }
                            }
                            Rectangle {
                                id: radio
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24; height: 24; radius: 12
                                color: "transparent"
                                border.width: 2
                                border.color: language.toggle && language.toggle.on ? Theme.accent : Theme.fieldBorder
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 12; height: 12; radius: 6
                                    color: Theme.accent
                                    visible: language.toggle ? language.toggle.on : false
                                }
                            }
                            TapArea {
                                id: rowArea
                                widget: language.toggle
                                role: Accessible.RadioButton
                                selected: language.toggle ? language.toggle.on : false
                                label: language.modelData.native === qsTrId(language.modelData.caption) ? language.modelData.native
                                       : language.modelData.native + ", " + qsTrId(language.modelData.caption)
                                ringRadius: 10
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8
            leftPadding: 4
            Icon { width: 16; height: 16; name: "settings"; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: qsTrId("SettingAppearance")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
        }

        Card {
            width: parent.width
            height: 3 * 48 + 2
            Column {
                anchors.fill: parent
                Repeater {
                    model: [
                        { toggle: "SchemeSystem", caption: QT_TRID_NOOP("AppearanceSystem") },
                        { toggle: "SchemeLight", caption: QT_TRID_NOOP("AppearanceLight") },
                        { toggle: "SchemeDark", caption: QT_TRID_NOOP("AppearanceDark") }
                    ]
                    Column {
                        id: scheme
                        required property var modelData
                        required property int index
                        property Widget toggle: screen.panel ? screen.panel.w(modelData.toggle) : null
                        width: parent.width
                        Rectangle {
                            visible: scheme.index > 0
                            x: 16; width: parent.width - 32; height: 1
                            color: Theme.divider
                        }
                        Item {
                            width: parent.width
                            height: 48
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 1
                                radius: Theme.radius
                                color: Theme.pressTint
                                opacity: schemeArea.pressed ? 0.05 : 0
                            }
                            AppText {
                                spoken: false   // the option is named by it
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: schemeRadio.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(scheme.modelData.caption)
                                font.weight: Font.DemiBold
                            }
                            Rectangle {
                                id: schemeRadio
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24; height: 24; radius: 12
                                color: "transparent"
                                border.width: 2
                                border.color: scheme.toggle && scheme.toggle.on ? Theme.accent : Theme.fieldBorder
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 12; height: 12; radius: 6
                                    color: Theme.accent
                                    visible: scheme.toggle ? scheme.toggle.on : false
                                }
                            }
                            TapArea {
                                id: schemeArea
                                widget: scheme.toggle
                                role: Accessible.RadioButton
                                selected: scheme.toggle ? scheme.toggle.on : false
                                label: qsTrId(scheme.modelData.caption)
                                ringRadius: 10
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8
            leftPadding: 4
            topPadding: 14
            Icon { width: 16; height: 16; name: "bell"; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: qsTrId("Reminders")
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
        }

        Card {
            width: parent.width
            height: 3 * 52 + 2
            Column {
                anchors.fill: parent
                Repeater {
                    model: [QT_TRID_NOOP("ReminderOff"), QT_TRID_NOOP("Reminder15"), QT_TRID_NOOP("Reminder60")]
                    Column {
                        id: reminder
                        required property var modelData
                        required property int index
                        property Widget toggle: screen.panel ? screen.panel.w(modelData) : null
                        width: parent.width
                        Rectangle {
                            visible: reminder.index > 0
                            x: 16; width: parent.width - 32; height: 1
                            color: Theme.divider
                        }
                        Item {
                            width: parent.width
                            height: 52
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 1
                                radius: Theme.radius
                                color: Theme.pressTint
                                opacity: reminderArea.pressed ? 0.05 : 0
                            }
                            AppText {
                                spoken: false   // the option is named by it
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: reminderRadio.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(reminder.modelData)
                                font.weight: Font.DemiBold
                            }
                            Rectangle {
                                id: reminderRadio
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24; height: 24; radius: 12
                                color: "transparent"
                                border.width: 2
                                border.color: reminder.toggle && reminder.toggle.on ? Theme.accent : Theme.fieldBorder
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 12; height: 12; radius: 6
                                    color: Theme.accent
                                    visible: reminder.toggle ? reminder.toggle.on : false
                                }
                            }
                            TapArea {
                                id: reminderArea
                                widget: reminder.toggle
                                role: Accessible.RadioButton
                                selected: reminder.toggle ? reminder.toggle.on : false
                                label: qsTrId(reminder.modelData)
                                ringRadius: 10
                            }
                        }
                    }
                }
            }
        }

        AppText {
            width: parent.width
            leftPadding: 4
            wrapMode: Text.WordWrap
            text: qsTrId("ReminderHint")
            color: Theme.textMuted
            font.pixelSize: Theme.sizeSmall
        }

        AppText {
            topPadding: 20
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Bridge.versionText
            color: Theme.textMuted
            font.pixelSize: Theme.sizeSmall
        }
    }
}
