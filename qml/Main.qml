import QtQuick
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

    // On a window wider than a phone the screens keep a phone's readable width, centred; masks and
    // the window's colour fill the sides.
    Item {
        id: stage
        width: Math.min(parent.width, theme.maxContentWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        focus: true
        Keys.onBackPressed: function (event) { event.accepted = true; bridge.backKey(); }
        Keys.onEscapePressed: function (event) { event.accepted = true; bridge.escapeKey(); }
        Keys.onReturnPressed: function (event) { event.accepted = true; bridge.returnKey(); }
        Keys.onEnterPressed: function (event) { event.accepted = true; bridge.returnKey(); }
        // F5: the refresh of the list on screen, as the pull gesture.
        Keys.onPressed: function (event) { if (event.key === Qt.Key_F5) { event.accepted = true; bridge.refreshKey(); } }

        // Only the topmost layer takes input (bridge.topLayer); with none, the base screens do. So
        // Tab moves through the controls of what is in front only.
        readonly property string front: bridge.topLayer

        // The first frame needs only the home list, the bar and the loading overlay; every other
        // screen and overlay is created the first time its panel is shown (see LazyScreen).
        Item {
            anchors.fill: parent
            enabled: stage.front === ""

            // Screens
            PanelHome { anchors.fill: parent }
            LazyScreen { panelName: "PanelToday"; source: "PanelToday.qml" }
            LazyScreen { panelName: "PanelSuperTip"; source: "PanelSuperTip.qml" }
            LazyScreen { panelName: "PanelChat"; source: "PanelChat.qml" }
            LazyScreen { panelName: "PanelLive"; source: "PanelLive.qml" }
            LazyScreen { panelName: "PanelLogin"; source: "PanelLogin.qml" }

            // Bottom bar
            PanelMain { anchors.fill: parent }
        }

        // Detail overlays
        LazyScreen { panelName: "PanelOption"; source: "PanelOption.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelSetting"; source: "PanelSetting.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelProfile"; source: "PanelProfile.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelLichSu"; source: "PanelLichSu.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFAQ"; source: "PanelFAQ.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFeedback"; source: "PanelFeedback.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelHoTro"; source: "PanelHoTro.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelTip"; source: "PanelTip.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelQuaTang"; source: "PanelQuaTang.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PrivacyPolicy"; source: "PrivacyPolicy.qml"; enabled: stage.front === panelName }

        // Notices and the loading overlay. A notice gets its panel once created, so that it still
        // pops in from its hidden state the first time.
        LazyScreen {
            panelName: "PanelThongBaoLogin"; source: "Notice.qml"; enabled: stage.front === panelName
            onLoaded: { item.iconName = "info"; item.panel = panel; }
        }
        LazyScreen {
            panelName: "PanelPopup"; source: "Notice.qml"; enabled: stage.front === panelName
            onLoaded: { item.plain = true; item.iconName = "info"; item.panel = panel; }
        }
        // The short message after a payment: above the screens, below the overlay, never in the way.
        LazyScreen { panelName: "Toast"; source: "Toast.qml"; enabled: false }
        Loading { anchors.fill: parent }
        // The desktop social log-in asks for a token above everything else.
        LazyScreen { wanted: bridge.socialPromptOpen === true; source: "SocialPrompt.qml"; enabled: stage.front === "SocialPrompt" }
    }
}
