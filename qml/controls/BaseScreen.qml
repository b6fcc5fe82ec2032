import QtQuick
import Matchday.Ui

// A screen, dialog or overlay drawn for one panel of the widget tree: shown while its panel is, and
// the way to the panel's widgets by name. A screen names its panel (`panelName`); the notices are
// handed theirs (`panel`).
//
// A full screen (`fullScreen: true`) also has the app's background, which keeps taps from the
// screens below it, and the top bar: its `title` and a leading button (`leadingIcon`) that taps
// `leadingWidget`. Its content starts below `topBar`.
Item {
    id: base
    property string panelName: ""
    property Widget panel: panelName !== "" ? Bridge.find(panelName) : null
    visible: panel ? panel.visible : false

    property bool fullScreen: false
    property string title: ""
    property string leadingIcon: "back"
    property Widget leadingWidget: null
    readonly property Item topBar: bar
    // A tap on the background, beside every control.
    signal backgroundTapped()

    // The panel's widget of that name, depth first below it; null while there is no panel.
    function w(name: string): Widget { return base.panel ? base.panel.w(name) : null; }

    Rectangle { visible: base.fullScreen; anchors.fill: parent; color: Theme.bg }
    MouseArea {  // stops taps, no control
        visible: base.fullScreen
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: base.backgroundTapped()
    }
    ScreenHeader {
        id: bar
        visible: base.fullScreen
        height: base.fullScreen ? Theme.headerHeight : 0
        z: 1
        title: base.title
        leadingIcon: base.leadingIcon
        leadingWidget: base.leadingWidget
    }
}
