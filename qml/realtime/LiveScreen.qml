import QtQuick
import Matchday.Ui
import Matchday.Controls

// The live feed: one card per shown entry, oldest first, the newest at the end and marked. The
// list stays hidden until its first layout (the model's Table), and follows the model's scroll
// position: 0 the start, 1 the end.
BaseScreen {
    id: screen
    panelName: "PanelLive"
    property Widget table: Bridge.find("PanelLive/Table")
    property Widget position: Bridge.find("PanelLive/verticalScrollBar")   // 0 start .. 1 end
    property Widget connectionFailed: Bridge.find("PanelLive/ConnectionFailed")
    property Widget vipRefused: Bridge.find("PanelLive/VipRefused")
    readonly property bool tableShown: table ? table.visible : false
    readonly property bool failed: connectionFailed ? connectionFailed.visible : false
    readonly property bool refused: vipRefused ? vipRefused.visible : false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bgTop }
            GradientStop { position: 0.45; color: Theme.bg }
        }
    }

    BrandHeader {
        id: header
        subtitle: qsTrId("LiveTitle")
    }

    // The record of the listed entries: "Last 24: 15 won · 7 lost · 2 draw".
    Rectangle {
        id: record
        property Widget label: screen.panel ? screen.panel.w("lblRecord") : null
        visible: screen.tableShown && label ? label.visible && label.text !== "" : false
        anchors.top: header.bottom
        anchors.topMargin: 2
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: visible ? 34 : 0
        radius: Theme.radiusSmall
        color: Theme.surface
        border.width: 1
        border.color: Theme.cardBorder
        AppText {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: record.label ? record.label.text : ""
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
        }
    }

    RowList {
        id: list
        anchors.top: record.visible ? record.bottom : header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight
        visible: screen.tableShown
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("LiveTitle")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.table ? screen.table.rows : null
        reuseItems: true
        // Rows space themselves, so that a hidden row (height 0) leaves no gap.
        spacing: 0
        topMargin: 2
        bottomMargin: 10
        boundsBehavior: Flickable.StopAtBounds
        delegate: LiveRow {
            width: ListView.view.width
        }

        // The list's position and the model's follow each other.
        property bool applying: false
        readonly property real range: Math.max(0, contentHeight + topMargin + bottomMargin - height)
        function fraction() { return range <= 0 ? 0 : Math.min(1, Math.max(0, (contentY - originY + topMargin) / range)); }
        function apply() {
            if (!screen.position || !visible) return;
            applying = true;
            const p = screen.position.scroll;
            if (p >= 1) positionViewAtEnd();
            else if (p <= 0) positionViewAtBeginning();
            else contentY = originY - topMargin + p * range;
            applying = false;
        }
        onContentYChanged: if (!applying && (moving || dragging) && screen.position) screen.position.scroll = fraction()
        onContentHeightChanged: if (screen.position && screen.position.scroll >= 1) Qt.callLater(apply)
        onHeightChanged: Qt.callLater(apply)
        onVisibleChanged: if (visible) Qt.callLater(apply)
        onCountChanged: Qt.callLater(apply)
        Connections {
            target: screen.position
            function onScrollChanged() { if (!list.applying && !list.moving) Qt.callLater(list.apply); }
        }
    }

    Column {
        // Shown rows have height; a list of hidden rows only is as empty as no list.
        visible: screen.tableShown && list.contentHeight < 1
        anchors.centerIn: list
        spacing: 14
        width: parent.width - 64
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84; radius: 42
            color: Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                width: 40; height: 40
                name: "live"
                color: Theme.textMuted
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("LiveEmpty")
            color: Theme.textSecondary
        }
    }

    Column {
        // No list after a failed connection: the model offers to open it again.
        visible: !screen.tableShown && screen.failed
        anchors.centerIn: list
        spacing: 14
        width: parent.width - 64
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84; radius: 42
            color: Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                width: 40; height: 40
                name: "offline"
                color: Theme.textMuted
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("LiveUnavailable")
            color: Theme.textSecondary
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelLive/ConnectionFailed/BtnTryAgain")
            caption: qsTrId("TryAgain")
        }
    }

    Column {
        // The server keeps the feed for VIP members: why there is no list, and where to go on.
        visible: !screen.tableShown && screen.refused
        anchors.centerIn: list
        spacing: 14
        width: parent.width - 64
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84; radius: 42
            color: Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                width: 40; height: 40
                name: "shield"
                color: Theme.gold
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("MuaVip")
            color: Theme.textSecondary
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelLive/VipRefused/BtnHome")
            caption: qsTrId("BackToHome")
        }
        LinkButton {
            anchors.horizontalCenter: parent.horizontalCenter
            widget: Bridge.find("PanelLive/VipRefused/BtnReopen")
            caption: qsTrId("TryAgain")
        }
    }
}
