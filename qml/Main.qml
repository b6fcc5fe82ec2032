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

    // Keys go to the stage again once the item that had them is gone or disabled (a layer came in
    // front of it; a hidden item keeps them, and the stage still hears them through it). What had
    // the keys in each layer is kept, so that they go back to it when the layers over it close: the
    // Account tab once the account menu is closed, the field under a notice.
    onActiveFocusItemChanged: {
        const item = activeFocusItem;
        if (item === null || item === contentItem || !item.enabled) stage.forceActiveFocus();
        else if (item !== stage) {
            stage.focusIn[stage.front] = item;
            Qt.callLater(window.bringIntoView, item);
        }
    }
    // A control that gets the keys inside a scrolling form (the profile, the feedback, the log-in
    // form on a short window, the account menu) is scrolled into its view, above what the view says
    // covers its bottom (`coveredBelow`, the menu's fade); a list of rows scrolls to its rows itself.
    function bringIntoView(item) {
        if (!item || item !== activeFocusItem) return;
        for (let view = item.parent; view; view = view.parent) {
            if (view.rowsTakeKeys) return;
            if (view.contentHeight === undefined || view.contentHeight <= view.height) continue;
            const top = item.mapToItem(view, 0, 0).y;
            const margin = 12;
            const below = Math.max(margin, view.coveredBelow || 0);
            let to = view.contentY;
            if (top < margin) to += top - margin;
            else if (top + item.height > view.height - below) to += top + item.height - view.height + below;
            view.contentY = Math.max(view.originY, Math.min(view.originY + view.contentHeight - view.height, to));
            return;
        }
    }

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

        // The item that last had the keys in each layer open ("" is the screens). When the layer in
        // front closes, the keys go back to that item of the one now in front; a layer that opens
        // starts without (a notice gives them to its default button itself).
        property var focusIn: ({})
        property var wasOpen: []
        property string wasFront: ""
        Connections {
            target: Bridge
            function onTopLayerChanged() {
                const open = Bridge.openLayers;
                const top = Bridge.topLayer;
                for (const layer in stage.focusIn)
                    if (layer !== "" && open.indexOf(layer) < 0) delete stage.focusIn[layer];
                if (top !== stage.wasFront && (top === "" || stage.wasOpen.indexOf(top) >= 0))
                    Qt.callLater(stage.giveFocusBack, top);
                stage.wasFront = top;
                stage.wasOpen = Array.from(open);
            }
        }
        function giveFocusBack(layer) {
            const item = focusIn[layer];
            if (layer === front && item && item.visible && item.enabled) item.forceActiveFocus();
        }

        // The first frame needs only the home list and the bar; every other screen and overlay, the
        // loading overlay too, is created the first time its panel is shown or, for the tip lists,
        // a second after start (see LazyScreen).
        Item {
            anchors.fill: parent
            enabled: stage.front === ""

            // The header's corner (log-in button, balance) first for Tab, drawn over the screens
            BarCorner { anchors.fill: parent; z: 1 }
            // Screens
            HomeScreen { anchors.fill: parent; anchors.bottomMargin: ToastStrip.room }
            // The two other tip lists' screens are made ahead, after the start, so that a tab's
            // first list finds its screen there (0.4 MiB; the chat room's and the live feed's would
            // hold 7 MiB more, and wait for their tap).
            LazyScreen { panelName: "PanelToday"; screen: "Tips/TodayScreen"; ahead: true }
            LazyScreen { panelName: "PanelSuperTip"; screen: "Tips/SuperTipsScreen"; ahead: true }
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

        // The dialogs: one drawn at a time (Bridge.dialog), the others shown wait under it undrawn.
        LazyScreen {
            panelName: "PanelQuaTang"; screen: "Account/DailyBonus"
            enabled: stage.front === panelName; visible: Bridge.dialog === panelName
        }
        LazyScreen {
            panelName: "PrivacyPolicy"; screen: "Account/PrivacyPolicy"
            enabled: stage.front === panelName; visible: Bridge.dialog === panelName
        }
        // The notices. A notice gets its panel once created, so that it still pops in from its
        // hidden state the first time.
        LazyScreen {
            panelName: "PanelThongBaoLogin"; screen: "Core/Notice"
            enabled: stage.front === panelName; visible: Bridge.dialog === panelName
            onLoaded: { item.iconName = "info"; item.panel = panel; }
        }
        LazyScreen {
            panelName: "PanelPopup"; screen: "Core/Notice"
            enabled: stage.front === panelName; visible: Bridge.dialog === panelName
            onLoaded: { item.plain = true; item.iconName = "info"; item.panel = panel; }
        }
        // The short message after a payment: above the screens, below the overlay, in the strip the
        // screens and panels leave it (ToastStrip).
        LazyScreen { panelName: "Toast"; screen: "Core/Toast"; enabled: false; makesRoomForToast: false }
        LazyScreen { panelName: "PanelLoading"; screen: "Core/Loading"; makesRoomForToast: false }
        // The desktop social log-in asks for a token above everything else.
        LazyScreen {
            wanted: Bridge.socialPromptOpen === true; screen: "Account/SocialPrompt"; enabled: stage.front === "SocialPrompt"
            makesRoomForToast: false
        }
    }
}
