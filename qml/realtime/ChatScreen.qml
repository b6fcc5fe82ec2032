import QtQuick
import Matchday.Ui
import QtQuick.Controls
import Matchday.Controls

// The chat room: the warning ticker under the header, the messages (own on the right, everyone
// else's on the left, administrators in gold) and the input bar above the tab bar.
BaseScreen {
    id: screen
    panelName: "PanelChat"
    property Widget table: Bridge.find("PanelChat/Table")
    property Widget position: Bridge.find("PanelChat/verticalScrollBar")   // 0 oldest .. 1 newest
    property Widget ticker: Bridge.find("PanelChat/lblNoiDung")
    property Widget tickerEnd: Bridge.find("PanelChat/lblNoiDungTo")
    property Widget bottomBar: Bridge.find("PanelChat/bottom")
    property Widget inputWidget: Bridge.find("PanelChat/input")
    property Widget sendWidget: Bridge.find("PanelChat/btnSend")
    property Widget connectionFailed: Bridge.find("PanelChat/ConnectionFailed")
    readonly property bool failed: connectionFailed ? connectionFailed.visible : false
    property Widget vipRefused: Bridge.find("PanelChat/VipRefused")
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
        subtitle: qsTrId("ChatTitle")
    }

    // ---- the warning ticker ----------------------------------------------------------------
    // The model gives the run: from (w, 71) to (-w, 71), w the text's width. Here x is where the
    // text's left edge stands past the lane's right edge minus w: it enters at the right at once and
    // always leaves the lane completely at the left. The strip's own place is this layout's.
    Rectangle {
        id: strip
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        height: screen.ticker && screen.ticker.visible ? 32 : 0
        visible: height > 0
        radius: 16
        color: Theme.warnSurface
        border.color: Theme.warnBorder
        border.width: 1
        clip: true
        // Read whole, wherever the running text stands.
        Accessible.role: Accessible.StaticText
        Accessible.name: tickerText.text
        Accessible.ignored: !visible || !enabled || tickerText.text === ""

        Item {
            id: lane
            anchors.fill: parent
            anchors.leftMargin: 36
            anchors.rightMargin: 10
            clip: true

            Text {
                id: tickerText
                textFormat: Text.PlainText
                font.family: Theme.font
                font.pixelSize: 14
                color: Theme.gold
                anchors.verticalCenter: parent.verticalCenter
                text: screen.ticker ? screen.ticker.text : ""
                readonly property real runWidth: screen.ticker ? screen.ticker.pos.x : 0
                readonly property real fromX: lane.width + (screen.ticker ? screen.ticker.pos.x : 0) - runWidth
                readonly property real toX: Math.min(lane.width + (screen.tickerEnd ? screen.tickerEnd.pos.x : 0) - runWidth, -width)
                x: fromX

                NumberAnimation on x {
                    id: run
                    running: false
                    loops: Animation.Infinite
                }
                function restart() {
                    run.stop();
                    run.from = fromX;
                    run.to = toX;
                    // about 60 pixels a second, whatever the length
                    run.duration = Math.max(3000, Math.abs(fromX - toX) / 60 * 1000);
                    if (strip.visible && screen.visible && fromX !== toX) run.start();
                    else x = fromX;
                }
                onFromXChanged: restart()
                onToXChanged: restart()
                Component.onCompleted: restart()
            }
        }
        Rectangle {   // the megaphone corner
            width: 32; height: parent.height
            radius: 16
            color: Theme.warnSurfaceHigh
            Icon {
                anchors.centerIn: parent
                width: 16; height: 16
                name: "info"
                color: Theme.gold
            }
        }
        onVisibleChanged: tickerText.restart()
    }
    onVisibleChanged: tickerText.restart()

    // ---- the messages ---------------------------------------------------------------------------
    RowList {
        id: list
        anchors.top: strip.visible ? strip.bottom : header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: inputBar.visible ? inputBar.top : parent.bottom
        anchors.bottomMargin: inputBar.visible ? 6 : Theme.barHeight
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("ChatTitle")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.table ? screen.table.rows : null
        reuseItems: true
        spacing: 10
        topMargin: 6
        bottomMargin: 6
        boundsBehavior: Flickable.StopAtBounds
        delegate: ChatRow {
            width: ListView.view.width
            rows: screen.table ? screen.table.rows : null
        }

        // The list's position and the model's follow each other; 1 keeps the newest message in view.
        property bool applying: false
        readonly property real range: Math.max(0, contentHeight + topMargin + bottomMargin - height)
        function fraction() { return range <= 0 ? 1 : Math.min(1, Math.max(0, (contentY - originY + topMargin) / range)); }
        function apply() {
            if (!screen.position) return;
            applying = true;
            if (screen.position.scroll >= 1) positionViewAtEnd();
            else contentY = originY - topMargin + screen.position.scroll * range;
            applying = false;
        }
        onContentYChanged: if (!applying && (moving || dragging) && screen.position) screen.position.scroll = fraction()
        onContentHeightChanged: if (screen.position && screen.position.scroll >= 1) Qt.callLater(apply)
        onHeightChanged: Qt.callLater(apply)
        Connections {
            target: screen.position
            function onScrollChanged() { if (!list.applying && !list.moving) list.apply(); }
        }
    }

    Column {
        // No messages: an empty room, after a failed connection the model's offer to open it again,
        // or the server's refusal with the way home.
        visible: list.count === 0
        anchors.centerIn: list
        width: parent.width - 64
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52; height: 52
            stroke: 1.4
            name: screen.refused ? "shield" : screen.failed ? "offline" : "chat"
            color: screen.refused ? Theme.gold : Theme.textMuted
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: screen.refused ? qsTrId("MuaVip") : screen.failed ? qsTrId("ChatUnavailable") : qsTrId("ChatEmpty")
            color: Theme.textSecondary
        }
        AppButton {
            visible: screen.failed && !screen.refused
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelChat/ConnectionFailed/BtnTryAgain")
            caption: qsTrId("TryAgain")
        }
        AppButton {
            visible: screen.refused
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelChat/VipRefused/BtnHome")
            caption: qsTrId("BackToHome")
        }
        LinkButton {
            visible: screen.refused
            anchors.horizontalCenter: parent.horizontalCenter
            widget: Bridge.find("PanelChat/VipRefused/BtnReopen")
            caption: qsTrId("TryAgain")
        }
    }

    // ---- the input bar ------------------------------------------------------------------------------
    Rectangle {
        id: inputBar
        visible: screen.bottomBar ? screen.bottomBar.visible : false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight
        height: 64
        color: Theme.surface
        Rectangle { width: parent.width; height: 1; color: Theme.divider }

        Rectangle {
            id: field
            anchors.left: parent.left
            anchors.leftMargin: Theme.pad
            anchors.right: send.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            radius: 22
            color: Theme.field
            border.width: edit.activeFocus ? 2 : 1
            border.color: edit.activeFocus ? Theme.accent : Theme.fieldBorder

            TextField {
                id: edit
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                background: null
                color: Theme.textPrimary
                placeholderTextColor: Theme.textMuted
                placeholderText: qsTrId("ChatHint")
                Accessible.name: placeholderText
                Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
                selectionColor: Theme.accentDark
                selectedTextColor: Theme.textOnFill
                font.family: Theme.font
                font.pixelSize: Theme.sizeBody
                maximumLength: 1000
                selectByMouse: true
                text: screen.inputWidget ? screen.inputWidget.text : ""
                onTextEdited: if (screen.inputWidget) screen.inputWidget.type(text)
                // Return sends, as it does anywhere on this screen.
                Keys.onReturnPressed: function (event) { event.accepted = true; Bridge.returnKey(); }
                Keys.onEnterPressed: function (event) { event.accepted = true; Bridge.returnKey(); }
            }
        }

        Rectangle {
            id: send
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: 22
            readonly property bool on: screen.sendWidget ? screen.sendWidget.enabled : true
            color: on ? Theme.accent : Theme.surfaceHigh
            opacity: on ? 1 : 0.6
            scale: sendArea.pressed ? 0.94 : 1
            Item {   // a paper plane: a turned square cut by a notch
                anchors.centerIn: parent
                width: 20; height: 20
                Canvas {
                    anchors.fill: parent
                    property color ink: send.on ? Theme.textOnAccent : Theme.textMuted
                    onInkChanged: requestPaint()
                    onPaint: {
                        var c = getContext("2d");
                        c.reset();
                        c.fillStyle = ink;
                        c.beginPath();
                        c.moveTo(2, 2); c.lineTo(19, 10); c.lineTo(2, 18); c.lineTo(5, 10); c.closePath();
                        c.fill();
                    }
                }
            }
            TapArea {
                id: sendArea
                enabled: send.on
                widget: screen.sendWidget
                label: qsTrId("Send")
                ringRadius: width / 2 + 3
            }
        }
    }
}
