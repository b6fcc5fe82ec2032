import QtQuick
import Matchday.Ui
import Matchday.Controls

// Coin and payment history: the account header, two tabs, the list of the tab on show and the pager.
BaseScreen {
    id: screen
    panelName: "PanelLichSu"
    fullScreen: true
    title: qsTrId("History")
    leadingIcon: "close"
    leadingWidget: screen.w("BtnClose")
    property Widget coins: Bridge.find("PanelLichSu/GridXu")
    property Widget payments: Bridge.find("PanelLichSu/GridIAP")
    property Widget coinContent: Bridge.find("PanelLichSu/ContentXu")
    property Widget paymentContent: Bridge.find("PanelLichSu/ContentAIP")

    function label(name) { var x = screen.w(name); return x ? x.text : ""; }

    // Account header
    Card {
        id: account
        anchors.top: screen.topBar.bottom
        anchors.topMargin: 14
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: 84
        Rectangle {
            id: avatar
            property Widget texture: screen.w("textureAvatar")
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 54; height: 54; radius: 27
            color: Theme.surfaceHigh
            clip: true
            Icon {
                anchors.centerIn: parent
                width: 26; height: 26
                name: "user"
                color: Theme.textSecondary
                visible: picture.status !== Image.Ready
            }
            Image {
                id: picture
                anchors.fill: parent
                source: avatar.texture ? avatar.texture.sprite : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                width: parent.width
                text: screen.label("lblTen")
                font.pixelSize: Theme.sizeBody + 1
                font.weight: Font.Bold
            }
            Row {
                spacing: 10
                Row {
                    spacing: 4
                    AppText { text: qsTrId("AccountId"); color: Theme.textMuted; font.pixelSize: Theme.sizeSmall }
                    AppText { text: screen.label("lblUID"); color: Theme.textSecondary; font.pixelSize: Theme.sizeSmall }
                }
                Row {
                    spacing: 4
                    Icon { width: 14; height: 14; name: "coin"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                    AppText { text: screen.label("lblGold"); color: Theme.gold; font.pixelSize: Theme.sizeSmall; font.weight: Font.DemiBold }
                }
            }
            Row {
                property Widget block: screen.w("goVip")
                property Widget badge: screen.w("spriteVip")
                visible: block ? block.visible : false
                spacing: 6
                Rectangle {
                    visible: parent.badge ? parent.badge.visible : false
                    width: vipCaption.implicitWidth + 12; height: 16; radius: 8
                    color: Theme.vip
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { id: vipCaption; anchors.centerIn: parent; text: qsTrId("VipBadge"); font.pixelSize: 10; font.weight: Font.Bold; color: Theme.textOnFill }
                }
                AppText {
                    property Widget value: parent.block ? parent.block.w("lblVip") : null
                    text: qsTrId("VipUntil") + " " + (value ? value.text : "")
                    color: Theme.vipText
                    font.pixelSize: Theme.sizeSmall
                }
            }
        }
    }

    // Tabs
    Rectangle {
        id: tabs
        anchors.top: account.bottom
        anchors.topMargin: 14
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: 42
        radius: 21
        color: Theme.field
        border.color: Theme.cardBorder
        Row {
            anchors.fill: parent
            anchors.margins: 3
            Repeater {
                model: [{ toggle: "XuToggle", caption: QT_TRID_NOOP("CoinHistory"), icon: "coin" }, { toggle: "IAPToggle", caption: QT_TRID_NOOP("PaymentHistory"), icon: "history" }]
                Rectangle {
                    id: tab
                    required property var modelData
                    property Widget toggle: screen.w(tab.modelData.toggle)
                    readonly property bool on: toggle ? toggle.on : false
                    width: (tabs.width - 6) / 2
                    height: 36
                    radius: 18
                    color: on ? Theme.accentSoft : "transparent"
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Icon { width: 16; height: 16; name: tab.modelData.icon; color: tab.on ? Theme.accent : Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            spoken: false   // the tab is named by it
                            text: qsTrId(tab.modelData.caption)
                            color: tab.on ? Theme.accent : Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall + 1
                            font.weight: tab.on ? Font.DemiBold : Font.Normal
                        }
                    }
                    TapArea {
                        widget: tab.toggle
                        label: qsTrId(tab.modelData.caption)
                        role: Accessible.PageTab
                        selected: tab.on
                        ringRadius: 21
                    }
                }
            }
        }
    }

    // The list of the tab on show
    ListStatusPill {
        id: status
        label: screen.panel ? screen.panel.w("lblListStatus") : null
        anchors.top: tabs.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Item {
        id: lists
        anchors.top: status.visible ? status.bottom : tabs.bottom
        anchors.topMargin: status.visible ? 8 : 12
        anchors.bottom: pager.top
        width: parent.width

        RowList {
            id: coinList
            anchors.fill: parent
            visible: screen.coinContent ? screen.coinContent.visible : true
            clip: true
            // A list for screen readers: its rows are its children, and what lies outside its clip is
            // not found there by a screen reader's look-up at a point.
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("CoinHistory")   // it takes the keys: named by its tab
            Accessible.ignored: !visible || !enabled
            model: screen.coins ? screen.coins.rows : null
            reuseItems: true
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds
            delegate: Item {
                id: coinRow
                required property int index
                required property string time
                required property string amount
                required property color amountColor
                required property string reason
                required property string balance
                width: ListView.view.width
                height: 62
                // In its list the row has the keys (RowList): Space or Return opens its description.
                readonly property bool keyRow: true
                Keys.onSpacePressed: coinArea.activate()
                Keys.onReturnPressed: coinArea.activate()
                Keys.onEnterPressed: coinArea.activate()
                Card {
                    id: coinCard
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    shadow: false
                    FocusRing { control: coinRow; radius: coinCard.radius + gap }
                    Column {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        AppText {
                            spoken: false   // the row's button says it
                            text: coinRow.time
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        Row {
                            spacing: 4
                            Icon { width: 13; height: 13; name: "info"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                            AppText {
                                spoken: false   // the row's button says it
                                text: coinRow.reason !== "" ? coinRow.reason : qsTrId("Details")
                                color: Theme.textMuted
                                font.pixelSize: Theme.sizeTiny + 1
                            }
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        AppText {
                            spoken: false   // the row's button says it
                            anchors.right: parent.right
                            text: coinRow.amount
                            color: Theme.ink(coinRow.amountColor)
                            font.pixelSize: Theme.sizeBody + 1
                            font.weight: Font.Bold
                        }
                        Row {
                            anchors.right: parent.right
                            spacing: 4
                            AppText { spoken: false; text: qsTrId("Balance"); color: Theme.textMuted; font.pixelSize: Theme.sizeTiny }
                            AppText {
                                spoken: false   // the row's button says it
                                text: coinRow.balance
                                color: Theme.gold
                                font.pixelSize: Theme.sizeTiny + 1
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    TapArea {
                        id: coinArea
                        tabStop: false
                        label: coinRow.time + ", " + coinRow.amount + ", " + (coinRow.reason !== "" ? coinRow.reason : qsTrId("Details"))
                               + ", " + qsTrId("Balance") + " " + coinRow.balance
                        view: coinRow.ListView.view
                        onActivated: if (screen.coins) screen.coins.rows.tap(coinRow.index, "")
                        ringRadius: 12
                    }
                }
            }
        }

        RowList {
            id: paymentList
            anchors.fill: parent
            visible: screen.paymentContent ? screen.paymentContent.visible : false
            clip: true
            // A list for screen readers: its rows are its children, and what lies outside its clip is
            // not found there by a screen reader's look-up at a point.
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("PaymentHistory")   // it takes the keys: named by its tab
            Accessible.ignored: !visible || !enabled
            model: screen.payments ? screen.payments.rows : null
            reuseItems: true
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds
            delegate: Item {
                id: payRow
                required property int index
                required property string time
                required property string price
                required property string description
                width: ListView.view.width
                height: 62
                // Read as one: what was paid for, when and the price; not offered while scrolled out.
                Accessible.role: Accessible.ListItem
                Accessible.name: payRow.description + ", " + payRow.time + ", " + payRow.price
                Accessible.ignored: !visible || !enabled || !payInView.value
                InView { id: payInView; item: payRow; view: payRow.ListView.view }
                readonly property bool keyRow: true   // read with the keys in its list (RowList)
                Card {
                    id: payCard
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    shadow: false
                    FocusRing { control: payRow; radius: payCard.radius + gap }
                    Column {
                        x: 14
                        width: parent.width - price.width - 42
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        AppText {
                            spoken: false   // the row is read as one
                            width: parent.width
                            text: payRow.description
                            font.pixelSize: Theme.sizeSmall + 1
                        }
                        AppText {
                            spoken: false   // the row is read as one
                            text: payRow.time
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                    AppText {
                        spoken: false   // the row is read as one
                        id: price
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: payRow.price
                        color: Theme.accent
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.Bold
                    }
                }
            }
        }

        PullToRefresh {
            view: coinList.visible ? coinList : paymentList
            widget: screen.panel ? screen.panel.w("BtnRefresh") : null
        }

        AppText {
            anchors.centerIn: parent
            visible: (coinList.visible && coinList.count === 0) || (paymentList.visible && paymentList.count === 0)
            text: qsTrId("HistoryEmpty")
            color: Theme.textMuted
        }
    }

    // Pager: first, previous, page number, next, last
    Item {
        id: pager
        anchors.bottom: parent.bottom
        width: parent.width
        height: 68
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.centerIn: parent
            spacing: 10
            PageButton { widget: screen.w("BtnFirst"); glyph: "«"; label: qsTrId("PageFirst") }
            PageButton { widget: screen.w("BtnBack"); glyph: "‹"; label: qsTrId("PagePrevious") }
            Rectangle {
                width: 84; height: 40; radius: 20
                color: Theme.field
                border.color: Theme.cardBorder
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("Page") + " " + screen.label("LblSoTrang")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall
                }
            }
            PageButton { widget: screen.w("BtnNext"); glyph: "›"; label: qsTrId("PageNext") }
            PageButton { widget: screen.w("BtnLast"); glyph: "»"; label: qsTrId("PageLast") }
        }
    }

    component PageButton: Rectangle {
        id: pb
        property Widget widget: null
        property string glyph: ""
        property string label: ""
        width: 40; height: 40; radius: 20
        visible: widget ? widget.visible : true
        color: pbArea.pressed ? Theme.surfaceHigh : Theme.surface
        border.color: Theme.cardBorder
        AppText {
            spoken: false   // the button is named by its label
            anchors.centerIn: parent
            text: pb.glyph
            font.pixelSize: Theme.sizeHeading + 2
            color: Theme.textPrimary
        }
        TapArea { id: pbArea; widget: pb.widget; label: pb.label; ringRadius: 23 }
    }
}
