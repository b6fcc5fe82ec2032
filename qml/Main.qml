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

    Item {
        id: stage
        anchors.fill: parent
        focus: true
        Keys.onBackPressed: function (event) { event.accepted = true; bridge.backKey(); }
        Keys.onEscapePressed: function (event) { event.accepted = true; bridge.backKey(); }
        Keys.onReturnPressed: function (event) { event.accepted = true; bridge.returnKey(); }
        Keys.onEnterPressed: function (event) { event.accepted = true; bridge.returnKey(); }

        // The first frame needs only the home list, the bar and the loading overlay; every other
        // screen and overlay is created the first time its panel is shown (see LazyScreen).

        // Screens
        PanelHome { anchors.fill: parent }
        LazyScreen { panelName: "PanelToday"; source: "PanelToday.qml" }
        LazyScreen { panelName: "PanelSuperTip"; source: "PanelSuperTip.qml" }
        LazyScreen { panelName: "PanelChat"; source: "PanelChat.qml" }
        LazyScreen { panelName: "PanelLive"; source: "PanelLive.qml" }
        LazyScreen { panelName: "PanelLogin"; source: "PanelLogin.qml" }

        // Bottom bar
        PanelMain { anchors.fill: parent }

        // Detail overlays
        LazyScreen { panelName: "PanelOption"; source: "PanelOption.qml" }
        LazyScreen { panelName: "PanelSetting"; source: "PanelSetting.qml" }
        LazyScreen { panelName: "PanelProfile"; source: "PanelProfile.qml" }
        LazyScreen { panelName: "PanelLichSu"; source: "PanelLichSu.qml" }
        LazyScreen { panelName: "PanelFAQ"; source: "PanelFAQ.qml" }
        LazyScreen { panelName: "PanelFeedback"; source: "PanelFeedback.qml" }
        LazyScreen { panelName: "PanelHoTro"; source: "PanelHoTro.qml" }
        LazyScreen { panelName: "PanelTip"; source: "PanelTip.qml" }
        LazyScreen { panelName: "PanelQuaTang"; source: "PanelQuaTang.qml" }
        LazyScreen { panelName: "PrivacyPolicy"; source: "PrivacyPolicy.qml" }

        // Notices and the loading overlay. A notice gets its panel once created, so that it still
        // pops in from its hidden state the first time.
        LazyScreen {
            panelName: "PanelThongBaoLogin"; source: "Notice.qml"
            onLoaded: { item.iconName = "info"; item.panel = panel; }
        }
        LazyScreen {
            panelName: "PanelPopup"; source: "Notice.qml"
            onLoaded: { item.plain = true; item.iconName = "info"; item.panel = panel; }
        }
        Loading { anchors.fill: parent }
        // The desktop social log-in asks for a token above everything else.
        LazyScreen { wanted: bridge.socialPromptOpen === true; source: "SocialPrompt.qml" }
    }
}
