import QtQuick
import Matchday.Ui
import Matchday.Controls

// Today's tips: the two orderings (by league, by kick-off time) over the groups the server sent, in
// its order, each with a header that folds its rows away.
BaseScreen {
    id: screen
    panelName: "PanelToday"
    property Widget table: Bridge.find("PanelToday/tableToday")
    property Widget byLeague: Bridge.find("PanelToday/GiaiDauToggle")
    property Widget byTime: Bridge.find("PanelToday/ThoiGianToggle")
    property Widget refreshFailed: Bridge.find("PanelToday/RefreshFailed")
    readonly property bool failed: refreshFailed ? refreshFailed.visible : false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bgTop }
            GradientStop { position: 0.45; color: Theme.bg }
        }
    }

    BrandHeader {
        id: header
        subtitle: qsTrId("TodayTitle")
    }

    // The two orderings; the one on shows the ordering of the list on screen.
    Rectangle {
        id: orderings
        anchors.top: header.bottom
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: 42
        radius: 21
        color: Theme.field
        border.color: Theme.cardBorder
        Row {
            anchors.fill: parent
            anchors.margins: 4
            Repeater {
                model: [{ toggle: screen.byLeague, key: QT_TRID_NOOP("ByLeague") }, { toggle: screen.byTime, key: QT_TRID_NOOP("ByTime") }]
                delegate: Rectangle {
                    id: choice
                    required property var modelData
                    readonly property bool on: modelData.toggle ? modelData.toggle.on : false
                    width: parent.width / 2
                    height: parent.height
                    radius: height / 2
                    color: on ? Theme.accent : "transparent"
                    Behavior on color { ColorAnimation { duration: 150 } }
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTrId(modelData.key)
                    Accessible.checkable: true
                    Accessible.checked: on
                    Accessible.onPressAction: choose()
                    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
                    Keys.onSpacePressed: choose()
                    Keys.onReturnPressed: choose()
                    Keys.onEnterPressed: choose()
                    function choose() { if (modelData.toggle) modelData.toggle.tap(); }

                    Rectangle {  // keyboard focus ring
                        visible: choice.activeFocus
                        anchors.fill: parent
                        radius: height / 2
                        color: "transparent"
                        border.color: Theme.textPrimary
                        border.width: 2
                    }
                    AppText {
                        spoken: false   // the choice is named by it
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId(choice.modelData.key)
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                        color: choice.on ? Theme.textOnAccent : Theme.textSecondary
                    }
                    MouseArea {
                        anchors.centerIn: parent
                        width: parent.width
                        height: Math.max(parent.height, Theme.touchTarget)
                        onClicked: choice.choose()
                    }
                }
            }
        }
    }

    ListStatusPill {
        id: status
        label: screen.panel ? screen.panel.w("lblListStatus") : null
        anchors.top: orderings.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
    }

    RowList {
        id: list
        anchors.top: status.visible ? status.bottom : orderings.bottom
        anchors.topMargin: status.visible ? 8 : 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("TodayTitle")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.table ? screen.table.rows : null
        topMargin: 2
        bottomMargin: 16
        boundsBehavior: Flickable.DragOverBounds
        delegate: TodayGroup {
            width: ListView.view.width
            groups: screen.table ? screen.table.rows : null
        }
        // The table is laid out again after a group folded or unfolded, and once after it was filled.
        Connections {
            target: screen.table
            function onLayoutRevisionChanged() { list.forceLayout(); }
        }
    }

    PullToRefresh {
        view: list
        widget: screen.panel ? screen.panel.w("BtnRefresh") : null
    }

    Column {
        visible: list.count === 0
        anchors.centerIn: list
        spacing: 14
        width: parent.width - 64
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56; height: 56
            stroke: 1.4
            name: "ball"
            color: Theme.textMuted
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: screen.failed ? qsTrId("HomeFailed") : qsTrId("TodayEmpty")
            color: Theme.textSecondary
        }
        AppButton {  // after a failed fetch: ask again
            visible: screen.failed
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelToday/RefreshFailed/BtnTryAgain")
            caption: qsTrId("TryAgain")
        }
    }
}
