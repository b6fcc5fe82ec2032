import QtQuick
import Matchday.Ui
import Matchday.Controls
import Matchday.Tips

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
            LazyScreen { panelName: "PanelToday"; screen: "Tips/TodayScreen" }
            LazyScreen { panelName: "PanelSuperTip"; screen: "Tips/SuperTipsScreen" }
            LazyScreen { panelName: "PanelChat"; screen: "Realtime/ChatScreen" }
            LazyScreen { panelName: "PanelLive"; screen: "Realtime/LiveScreen" }
            LazyScreen { panelName: "PanelLogin"; screen: "Account/LoginScreen" }

            // Bottom bar
            BottomBar { anchors.fill: parent }
        }

        // Detail overlays
        LazyScreen { panelName: "PanelOption"; screen: "Account/AccountMenu"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelSetting"; screen: "Account/SettingsScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelAbout"; screen: "Account/AboutScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelProfile"; screen: "Account/ProfileScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelLichSu"; screen: "History/HistoryScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFAQ"; screen: "Support/FaqScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelFeedback"; screen: "Support/FeedbackScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelHoTro"; screen: "Support/SupportScreen"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelTip"; screen: "Tips/TipDetail"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PanelQuaTang"; screen: "Account/DailyBonus"; enabled: stage.front === panelName }
        LazyScreen { panelName: "PrivacyPolicy"; screen: "Account/PrivacyPolicy"; enabled: stage.front === panelName }

        // Notices and the loading overlay. A notice gets its panel once created, so that it still
        // pops in from its hidden state the first time.
        LazyScreen {
            panelName: "PanelThongBaoLogin"; screen: "Core/Notice"; enabled: stage.front === panelName
            onLoaded: { item.iconName = "info"; item.panel = panel; }
        }
        LazyScreen {
            panelName: "PanelPopup"; screen: "Core/Notice"; enabled: stage.front === panelName
            onLoaded: { item.plain = true; item.iconName = "info"; item.panel = panel; }
        }
        // The short message after a payment: above the screens, below the overlay, never in the way.
        LazyScreen { panelName: "Toast"; screen: "Core/Toast"; enabled: false }
        LazyScreen { panelName: "PanelLoading"; screen: "Core/Loading" }
        // The desktop social log-in asks for a token above everything else.
        LazyScreen { wanted: Bridge.socialPromptOpen === true; screen: "Account/SocialPrompt"; enabled: stage.front === "SocialPrompt" }
    }
}
