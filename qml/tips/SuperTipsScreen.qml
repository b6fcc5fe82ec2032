import QtQuick
import Matchday.Ui
import Matchday.Controls

// Super tips: the list in the server's order (pinned tips keep their place, only their style
// differs), or the empty-list notice with the server's message when no list came.
BaseScreen {
    id: screen
    panelName: "PanelSuperTip"
    property Widget grid: Bridge.find("PanelSuperTip/GridTip")
    property Widget caption: Bridge.find("PanelSuperTip/lblnoidung")
    property Widget emptyNotice: Bridge.find("PanelSuperTip/lblThongBaoEmpty")
    property Widget emptyText: Bridge.find("PanelSuperTip/lblThongBaoEmpty/lblText")
    property Widget refreshFailed: Bridge.find("PanelSuperTip/RefreshFailed")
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
        subtitle: qsTrId("TabTips")
    }

    // The list's caption, shown with a list.
    AppText {
        id: intro
        anchors.top: header.bottom
        x: Theme.pad + 2
        width: parent.width - 2 * Theme.pad
        height: visible ? 22 : 0
        visible: screen.caption ? screen.caption.visible : false
        text: qsTrId("SuperTipsIntro")
        color: Theme.textSecondary
        font.pixelSize: Theme.sizeSmall
    }

    ListStatusPill {
        id: status
        label: screen.panel ? screen.panel.w("lblListStatus") : null
        anchors.top: intro.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
    }

    RowList {
        id: list
        anchors.top: status.visible ? status.bottom : intro.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.barHeight
        clip: true
        // A list for screen readers: its rows are its children, and what lies outside its clip is
        // not found there by a screen reader's look-up at a point.
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("TabTips")   // it takes the keys: named by the screen's title
        Accessible.ignored: !visible || !enabled
        model: screen.grid ? screen.grid.records : null
        reuseItems: true
        bottomMargin: 16
        boundsBehavior: Flickable.DragOverBounds
        delegate: SuperTipRow {
            width: ListView.view.width
            rows: screen.grid ? screen.grid.records : null
        }
    }

    PullToRefresh {
        view: list
        widget: screen.panel ? screen.panel.w("BtnRefresh") : null
    }

    // The empty-list notice: the server's message, or the screen's own text. A list that came with
    // no tip gets the screen's own text too, so the screen is never an empty area under its intro.
    // After a failed fetch with no list: why, and a way to ask again.
    Column {
        readonly property bool noticeShown: screen.emptyNotice ? screen.emptyNotice.visible : false
        visible: screen.failed || noticeShown || (screen.caption !== null && screen.caption.visible && list.count === 0)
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
                name: "star"
                color: Theme.gold
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: screen.failed ? qsTrId("HomeFailed")
                  : parent.noticeShown && screen.emptyText && screen.emptyText.text !== "" ? screen.emptyText.text : qsTrId("SuperTipsEmpty")
            color: Theme.textSecondary
        }
        AppButton {
            visible: screen.failed
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            widget: Bridge.find("PanelSuperTip/RefreshFailed/BtnTryAgain")
            caption: qsTrId("TryAgain")
        }
    }
}
