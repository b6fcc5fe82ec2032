import QtQuick
import Matchday.Ui
import Matchday.Controls

// The account menu: slides in from the left over a dimming mask.
BaseScreen {
    id: screen
    panelName: "PanelOption"
    property Widget loggedIn: panel ? panel.w("LoggedInBlock") : null
    property Widget guest: panel ? panel.w("GuestBlock") : null
    property Widget mask: panel ? panel.w("MaskObject") : null
    readonly property bool shown: panel ? panel.visible : false
    visible: shown || drawer.x > -drawer.width

    function label(name) { var x = screen.w(name); return x ? x.text : ""; }

    Mask {
        visible: screen.mask ? screen.mask.visible : true
        opacity: screen.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 220 } }
        closeLabel: qsTrId("Close")
        onTapped: if (screen.mask) screen.mask.tap()
    }

    Rectangle {
        id: drawer
        width: Math.min(parent.width * 0.84, 340)
        height: parent.height
        x: screen.shown ? 0 : -width
        Behavior on x { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
        color: Theme.surface
        MouseArea { anchors.fill: parent; Accessible.ignored: true }  // stops taps, no control

        Rectangle {  // edge shadow
            anchors.left: parent.right
            width: 14; height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.headerShade }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        // Header, entries, log-out and version scroll as one, so that a short window gives the
        // entries all the room the header and the log-out would keep; they are the children of
        // `content`, in the view, in the order they are drawn (which is also the order of Tab). Only
        // the contact address stays at the drawer's foot.
        Flickable {
            id: drawerView
            anchors.top: parent.top
            anchors.bottom: mailFoot.visible ? mailFoot.top : parent.bottom
            width: parent.width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // What the fade covers at the bottom: an entry that gets the keys is scrolled above it.
            readonly property real coveredBelow: moreBelowFade.visible ? moreBelowFade.height : 0
        }
        Item {
            id: content
            parent: drawerView.contentItem
            width: drawer.width
            height: foot.y + foot.height + 16

            // Header
            Rectangle {
                id: head
                width: drawer.width
                height: headColumn.implicitHeight + 48
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.headerGlow }
                    GradientStop { position: 1; color: Theme.surface }
                }

                Column {
                    id: headColumn
                    x: 20; y: 28
                    width: parent.width - 40
                    spacing: 14

                    // Logged in: avatar, name, id, balance, VIP
                    Column {
                        visible: screen.loggedIn ? screen.loggedIn.visible : false
                        width: parent.width
                        spacing: 14
                        Row {
                            width: parent.width
                            spacing: 14
                            Rectangle {
                                id: avatar
                                property Widget texture: screen.w("txtAvatar")
                                width: 60; height: 60; radius: 30
                                color: texture ? texture.color : Theme.accent
                                visible: texture ? texture.visible : true
                                border.color: Theme.avatarRing
                                border.width: 2
                                // The picture of the person, named by them rather than by its initial.
                                Accessible.role: Accessible.Graphic
                                Accessible.name: screen.label("lblTen")
                                Accessible.ignored: !visible || !enabled || Accessible.name === ""
                                AppText {
                                    spoken: false
                                    anchors.centerIn: parent
                                    text: screen.label("lblTenRutGon")
                                    font.pixelSize: 26
                                    font.weight: Font.Bold
                                    color: Theme.textOn(avatar.color)
                                }
                            }
                            Column {
                                width: parent.width - avatar.width - parent.spacing
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3
                                AppText {
                                    width: parent.width
                                    text: screen.label("lblTen")
                                    font.pixelSize: Theme.sizeHeading
                                    font.weight: Font.Bold
                                }
                                Row {
                                    spacing: 4
                                    AppText { text: qsTrId("AccountId"); color: Theme.textMuted; font.pixelSize: Theme.sizeSmall }
                                    AppText { text: screen.label("lblUID"); color: Theme.textSecondary; font.pixelSize: Theme.sizeSmall }
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 10
                            Rectangle {  // balance
                                width: vipBox.visible ? (parent.width - 10) / 2 : parent.width
                                height: 58
                                radius: 12
                                color: Theme.field
                                border.color: Theme.cardBorder
                                Column {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 24
                                    spacing: 2
                                    AppText { width: parent.width; text: qsTrId("Balance"); color: Theme.textMuted; font.pixelSize: Theme.sizeTiny }
                                    Row {
                                        spacing: 6
                                        Icon { width: 16; height: 16; name: "coin"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                                        AppText {
                                            text: screen.label("lblTienGold")
                                            color: Theme.gold
                                            font.pixelSize: Theme.sizeBody + 1
                                            font.weight: Font.Bold
                                        }
                                    }
                                }
                            }
                            Rectangle {  // VIP: shown with its badge or its dash
                                id: vipBox
                                property Widget badge: screen.w("sprVip")
                                property Widget dash: screen.w("lblGach")
                                visible: (badge ? badge.visible : false) || (dash ? dash.visible : false)
                                width: (parent.width - 10) / 2
                                height: 58
                                radius: 12
                                color: Theme.field
                                border.color: Theme.cardBorder
                                Column {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 24
                                    spacing: 2
                                    Row {
                                        spacing: 4
                                        Rectangle {
                                            visible: vipBox.badge ? vipBox.badge.visible : false
                                            width: vipCaption.implicitWidth + 12; height: 16; radius: 8
                                            color: Theme.vip
                                            AppText {
                                                id: vipCaption
                                                anchors.centerIn: parent
                                                text: qsTrId("VipBadge")
                                                font.pixelSize: 10
                                                font.weight: Font.Bold
                                                color: Theme.textOnFill
                                            }
                                        }
                                        AppText { text: qsTrId("VipUntil"); color: Theme.textMuted; font.pixelSize: Theme.sizeTiny }
                                    }
                                    AppText {
                                        property Widget vipDate: screen.w("lblSoNgayVip")
                                        visible: vipDate ? vipDate.visible : false
                                        width: parent.width
                                        text: vipDate ? vipDate.text : ""
                                        font.pixelSize: Theme.sizeSmall
                                        font.weight: Font.DemiBold
                                        color: Theme.vipText
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: 9
                                    }
                                    AppText {
                                        visible: vipBox.dash ? vipBox.dash.visible : false
                                        text: "—"
                                        color: Theme.textMuted
                                    }
                                }
                            }
                        }
                    }

                    // Guest
                    Column {
                        visible: screen.guest ? screen.guest.visible : false
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 60; height: 60; radius: 30
                            color: Theme.surfaceHigh
                            Icon { anchors.centerIn: parent; width: 30; height: 30; name: "user"; color: Theme.textSecondary }
                        }
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: qsTrId("Guest")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall + 1
                        }
                        AppButton {
                            property Widget button: screen.w("BtnLoginGuest")
                            visible: button ? button.visible : false
                            view: drawerView
                            widget: button
                            width: parent.width
                            height: 44
                            iconName: "user"
                            caption: qsTrId("LoginHome")
                        }
                    }
                }
            }

            // Entries: each bound to its button widget (drawn as a plain entry until that widget exists)
            Column {
                id: entries
                y: head.height
                width: drawer.width
                topPadding: 6
                Repeater {
                    model: [
                        { button: "BtnProfile", icon: "user", caption: QT_TRID_NOOP("Profile") },
                        { button: "BtnLichSu", icon: "history", caption: QT_TRID_NOOP("History") },
                        { button: "BtnSetting", icon: "settings", caption: QT_TRID_NOOP("Settings") },
                        { button: "BtnFAQ", icon: "help", caption: QT_TRID_NOOP("FAQ") },
                        { button: "BtnFeedback", icon: "thumb", caption: QT_TRID_NOOP("Feedback") },
                        { button: "BtnAbout", icon: "info", caption: QT_TRID_NOOP("MenuAbout") },
                        { section: QT_TRID_NOOP("ContactUs") },
                        { button: "BtnFanpage", icon: "globe", caption: QT_TRID_NOOP("FanPage") },
                        { button: "BtnHotline", icon: "phone", caption: QT_TRID_NOOP("Hotline") },
                        { button: "BtnZalo", icon: "chat", caption: QT_TRID_NOOP("ChatZalo") },
                        { button: "BtnMessenger", icon: "chat", caption: QT_TRID_NOOP("ChatMessenger") },
                        { button: "BtnEmail", icon: "mail", caption: QT_TRID_NOOP("SendEmail") }
                    ]
                    MenuEntry {
                        required property var modelData
                        width: entries.width
                        widget: modelData.button ? screen.w(modelData.button) : null
                        section: modelData.section ? qsTrId(modelData.section) : ""
                        caption: modelData.caption ? qsTrId(modelData.caption) : ""
                        iconName: modelData.icon || ""
                        view: drawerView
                    }
                }
            }

            // Log-out and the version: at the foot of the view while everything fits, after the entries
            // when not.
            Column {
                id: foot
                y: Math.max(entries.y + entries.height + 12, drawerView.height - height - 16)
                x: 20
                width: drawer.width - 40
                spacing: 12
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                AppButton {
                    width: parent.width
                    height: 46
                    view: drawerView
                    widget: screen.w("BtnLogOut")
                    caption: qsTrId("LogOut")
                    iconName: "logout"
                    fill: "transparent"
                    borderColor: Theme.dangerBorder
                    captionColor: Theme.dangerText
                }
                AppText {
                    id: versionText
                    text: Bridge.versionText
                    color: Theme.textMuted
                    font.pixelSize: Theme.sizeTiny
                    // Not offered while scrolled out of the drawer (below the entries on a short window).
                    Accessible.ignored: text === "" || !visible || !enabled || !versionInView.value
                    InView { id: versionInView; item: versionText; view: drawerView }
                }
            }
        }
        // More below: the last line fades out instead of ending cut clean between two entries.
        Rectangle {
            id: moreBelowFade
            objectName: "moreBelow"
            visible: drawerView.contentY + drawerView.height < drawerView.contentHeight - 1
            anchors.bottom: drawerView.bottom
            width: parent.width
            height: 36
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.surface }
            }
        }

        // The contact address, always on view.
        Column {
            id: mailFoot
            property Widget email: screen.w("lblEmail")
            visible: email ? email.visible : false
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            x: 20
            width: parent.width - 40
            spacing: 10
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            AppText {
                width: parent.width
                text: mailFoot.email ? mailFoot.email.text : ""
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
        }
    }
}
