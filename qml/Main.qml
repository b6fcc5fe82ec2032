import QtQuick
import Matchday.Ui
import "controls"
import "tips"

Window {
    id: window
    width: 400
    height: 760
    visible: true
    title: "Matchday"
    color: Theme.bg

    // Keys go to the stage again once the field that had them is hidden.
    onActiveFocusItemChanged: if (activeFocusItem === null || activeFocusItem === contentItem) stage.forceActiveFocus()

    // On a window wider than a phone the screens keep a phone's readable width, centred; masks and
    // the window's colour fill the sides.
    Item {
        id: stage
        width: Math.min(parent.width, Theme.maxContentWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        focus: true
        Keys.onBackPressed: function (event) { event.accepted = true; Bridge.backKey(); }
        Keys.onEscapePressed: function (event) { event.accepted = true; Bridge.escapeKey(); }
        Keys.onReturnPressed: function (event) { event.accepted = true; Bridge.returnKey(); }
        Keys.onEnterPressed: function (event) { event.accepted = true; Bridge.returnKey(); }
        // F5: the refresh of the list on screen, as the pull gesture.
        Keys.onPressed: function (event) { if (event.key === Qt.Key_F5) { event.accepted = true; Bridge.refreshKey(); } }

        // Only the topmost layer takes input (Bridge.topLayer); with none, the base screens do. So
        // Tab moves through the controls of what is in front only.
        readonly property string front: Bridge.topLayer

        // The first frame needs only the home list and the bar; every other screen and overlay, the
        // loading overlay too, is created the first time its panel is shown (see LazyScreen).
        Item {
            anchors.fill: parent
            enabled: stage.front === ""

            // Screens
            HomeScreen { anchors.fill: parent }
            LazyScreen { panelName: "PanelToday"; source: "tips/TodayScreen.qml" }
            LazyScreen { panelName: "PanelSuperTip"; source: "tips/SuperTipsScreen.qml" }
            LazyScreen { panelName: "PanelChat"; source: "realtime/ChatScreen.qml" }
            LazyScreen { panelName: "PanelLive"; source: "realtime/LiveScreen.qml" }
            LazyScreen { panelName: "PanelLogin"; source: "account/LoginScreen.qml" }

            // Bottom bar
            BottomBar { anchors.fill: parent }
        }

        // Detail overlays
        LazyScreen { panelName: "PanelOption"; source: "account/AccountMenu.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelSetting"; source: "account/SettingsScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelProfile"; source: "account/ProfileScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelLichSu"; source: "history/HistoryScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFAQ"; source: "support/FaqScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFeedback"; source: "support/FeedbackScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelHoTro"; source: "support/SupportScreen.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelTip"; source: "tips/TipDetail.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelQuaTang"; source: "account/DailyBonus.qml"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PrivacyPolicy"; source: "account/PrivacyPolicy.qml"; enabled: stage.front === panelName }

        // Notices and the loading overlay. A notice gets its panel once created, so that it still
        // pops in from its hidden state the first time.
        LazyScreen {
            panelName: "PanelThongBaoLogin"; source: "core/Notice.qml"; enabled: stage.front === panelName
            onLoaded: { item.iconName = "info"; item.panel = panel; }
        }
        LazyScreen {
            panelName: "PanelPopup"; source: "core/Notice.qml"; enabled: stage.front === panelName
            onLoaded: { item.plain = true; item.iconName = "info"; item.panel = panel; }
        }
        // The short message after a payment: above the screens, below the overlay, never in the way.
        LazyScreen { panelName: "Toast"; source: "core/Toast.qml"; enabled: false }
        LazyScreen { panelName: "PanelLoading"; source: "core/Loading.qml" }
        // The desktop social log-in asks for a token above everything else.
        LazyScreen { wanted: Bridge.socialPromptOpen === true; source: "account/SocialPrompt.qml"; enabled: stage.front === "SocialPrompt" }
    }
}
