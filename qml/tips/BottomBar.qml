import QtQuick
import Matchday.Ui
import Matchday.Controls

// The bottom tab bar. What sits at the right of the screens' header (the log-in button, the balance
// chip) is BarCorner, earlier in the window so that Tab comes to it before the screen's list.
BaseScreen {
    id: screen
    panelName: "PanelMain"

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Rectangle {  // hairline and a soft shadow above the bar
            anchors.bottom: parent.top
            width: parent.width; height: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.barShade }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }

        // Swallows taps between the tabs so they do not reach the screen below.
        MouseArea { anchors.fill: parent; Accessible.ignored: true }  // stops taps, no control

        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: "BtnHome", marker: "Vang0", caption: QT_TRID_NOOP("TabHome"), shortCaption: QT_TRID_NOOP("TabHomeShort"), icon: "home" },
                    { name: "BtnToday", marker: "Vang1", caption: QT_TRID_NOOP("TabToday"), shortCaption: QT_TRID_NOOP("TabTodayShort"), icon: "calendar" },
                    { name: "BtnTips", marker: "Vang2", caption: QT_TRID_NOOP("TabTips"), shortCaption: QT_TRID_NOOP("TabTipsShort"), icon: "star" },
                    { name: "BtnLive", marker: "Vang5", caption: QT_TRID_NOOP("TabLive"), shortCaption: QT_TRID_NOOP("TabLiveShort"), icon: "live" },
                    { name: "BtnChat", marker: "Vang3", caption: QT_TRID_NOOP("TabChat"), shortCaption: QT_TRID_NOOP("TabChatShort"), icon: "chat" },
                    { name: "BtnOption", marker: "Vang4", caption: QT_TRID_NOOP("TabMenu"), shortCaption: QT_TRID_NOOP("TabMenuShort"), icon: "menu" }
                ]
                TabButton {
                    required property var modelData
                    width: bar.width / 6
                    height: bar.height
                    widget: screen.w(modelData.name)
                    marker: screen.w(modelData.marker)
                    caption: qsTrId(modelData.caption)
                    shortCaption: qsTrId(modelData.shortCaption)
                    iconName: modelData.icon
                }
            }
        }
    }
}
