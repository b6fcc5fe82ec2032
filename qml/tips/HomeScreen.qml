import QtQuick
import Matchday.Ui
import Matchday.Controls

// Home: the upcoming tips list.
BaseScreen {
    id: screen
    panelName: "PanelHome"
    property Widget grid: Bridge.find("PanelHome/GridTip")
    property Widget refreshFailed: Bridge.find("PanelHome/RefreshFailed")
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
        subtitle: qsTrId("HomeTitle")
    }

    ListStatusPill {
        id: status
        label: screen.panel ? screen.panel.w("lblListStatus") : null
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
    }

    RowList {
        id: list
        anchors.top: status.visible ? status.bottom : header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("HomeTitle")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.grid ? screen.grid.records : null
        reuseItems: true
        spacing: 12
        topMargin: 8
        bottomMargin: 16
        boundsBehavior: Flickable.DragOverBounds
        delegate: TipRow {
            width: ListView.view.width
            rows: screen.grid ? screen.grid.records : null
        }
    }

    PullToRefresh {
        view: list
        widget: screen.panel ? screen.panel.w("BtnRefresh") : null
    }

    // Shown, and created, only while the list is empty.
    Loader {
        active: list.count === 0
        anchors.centerIn: list
        width: parent.width - 64
        sourceComponent: emptyState
    }
    Component {
        id: emptyState
        Column {
            spacing: 14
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
                text: screen.failed ? qsTrId("HomeFailed") : qsTrId("HomeEmpty")
                color: Theme.textSecondary
            }
            AppButton {  // after a failed refresh: fetch the tips again
                visible: screen.failed
                anchors.horizontalCenter: parent.horizontalCenter
                height: 46
                widget: Bridge.find("PanelHome/RefreshFailed/BtnTryAgain")
                caption: qsTrId("TryAgain")
            }
        }
    }
}
