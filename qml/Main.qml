import QtQuick
import QtQuick.Window
import "controls"

Window {
    id: window
    width: 400
    height: 760
    visible: true
    title: "Matchday"
    color: theme.bg

    Theme { id: theme }

    // Keys go to the stage again once the field that had them is hidden.
    onActiveFocusItemChanged: if (activeFocusItem === null || activeFocusItem === contentItem) stage.forceActiveFocus()

    Item {
        id: stage
        anchors.fill: parent
        focus: true
        Keys.onBackPressed: function (event) { event.accepted = true; bridge.backKey(); }
        Keys.onEscapePressed: function (event) { event.accepted = true; bridge.backKey(); }
        Keys.onReturnPressed: function (event) { event.accepted = true; bridge.returnKey(); }
        Keys.onEnterPressed: function (event) { event.accepted = true; bridge.returnKey(); }

        // Screens
        PanelHome { anchors.fill: parent }
        PanelToday { anchors.fill: parent }
        PanelSuperTip { anchors.fill: parent }
        PanelChat { anchors.fill: parent }
        PanelLive { anchors.fill: parent }
        PanelLogin { anchors.fill: parent }

        // Bottom bar
        PanelMain { anchors.fill: parent }

        // Detail overlays
        PanelOption { anchors.fill: parent }
        PanelSetting { anchors.fill: parent }
        PanelProfile { anchors.fill: parent }
        PanelLichSu { anchors.fill: parent }
        PanelFAQ { anchors.fill: parent }
        PanelFeedback { anchors.fill: parent }
        PanelHoTro { anchors.fill: parent }
        PanelTip { anchors.fill: parent }
        PanelQuaTang { anchors.fill: parent }
        PrivacyPolicy { anchors.fill: parent }

        // Notices and the loading overlay
        Notice { anchors.fill: parent; panel: bridge.find("PanelThongBaoLogin"); iconName: "info" }
        Notice { anchors.fill: parent; panel: bridge.find("PanelPopup"); plain: true; iconName: "info" }
        Loading { anchors.fill: parent }
        // The desktop social log-in asks for a token above everything else.
        SocialPrompt { anchors.fill: parent }
    }
}
