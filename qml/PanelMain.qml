import QtQuick
import "controls"

// The bottom tab bar, plus the log-in button that sits in the top bar while logged out.
Item {
    id: screen
    property var panel: bridge.find("PanelMain")
    visible: panel ? panel.visible : false

    Theme { id: theme }

    function widget(name) { return screen.panel ? screen.panel.w(name) : null; }

    // Log-in pill, top right
    AppButton {
        widget: screen.widget("BtnLogin")
        anchors.right: parent.right
        anchors.rightMargin: theme.pad
        y: 20
        height: 36
        width: Math.min(implicitWidth, 140)
        iconName: "user"
        pixelSize: theme.sizeSmall
        caption: (texts.revision, texts.text("LoginHome"))
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: theme.barHeight
        color: theme.surface

        Rectangle {  // hairline and a soft shadow above the bar
            anchors.bottom: parent.top
            width: parent.width; height: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#40000000" }
            }
        }
        Rectangle { width: parent.width; height: 1; color: theme.divider }

        // Swallows taps between the tabs so they do not reach the screen below.
        MouseArea { anchors.fill: parent }

        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: "BtnHome", marker: "Vang0", caption: "TabHome", icon: "home" },
                    { name: "BtnToday", marker: "Vang1", caption: "TabToday", icon: "calendar" },
                    { name: "BtnTips", marker: "Vang2", caption: "TabTips", icon: "star" },
                    { name: "BtnLive", marker: "Vang5", caption: "TabLive", icon: "live" },
                    { name: "BtnChat", marker: "Vang3", caption: "TabChat", icon: "chat" },
                    { name: "BtnOption", marker: "Vang4", caption: "TabMenu", icon: "menu" }
                ]
                TabButton {
                    required property var modelData
                    width: bar.width / 6
                    height: bar.height
                    widget: screen.widget(modelData.name)
                    marker: screen.widget(modelData.marker)
                    caption: (texts.revision, texts.text(modelData.caption))
                    iconName: modelData.icon
                }
            }
        }
    }
}
