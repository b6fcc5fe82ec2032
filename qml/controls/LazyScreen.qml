import QtQuick
import Matchday.Ui

// Holds a screen or overlay that the first frame does not need: the screen is created the first time
// `wanted` holds (normally its panel's visibility) and kept from then on, so it shows at once the next
// time. The screen's own visibility still follows its widget. `screen` names the screen by its module
// and type ("Tips/TodayScreen" for Matchday.Tips' TodayScreen): its file is found in the module's
// resources only when it is created, so the first frame loads none of the screens it does not show.
// With `ahead`, a screen is made before it is wanted: a second after start, a little at a time
// between frames (asynchronous incubation), so that its first showing only fills it; wanted before it
// is whole, it is finished at once.
Loader {
    id: lazy
    property string screen: ""
    property string panelName: ""
    property Widget panel: panelName !== "" ? Bridge.find(panelName) : null
    property bool wanted: panel ? panel.visible : false
    property bool created: false
    property bool ahead: false
    property bool started: false  // a second has gone by since start

    // A screen or panel ends above the short message's strip while the message is on screen
    // (ToastStrip); the message itself and what lies above it do not.
    property bool makesRoomForToast: true

    anchors.fill: parent
    anchors.bottomMargin: makesRoomForToast ? ToastStrip.room : 0
    source: screen !== "" ? "qrc:/qt-project.org/imports/Matchday/" + screen + ".qml" : ""
    active: wanted || created || (ahead && started)
    asynchronous: ahead && !wanted
    onLoaded: created = true
    Timer {
        interval: 1000
        running: lazy.ahead && !lazy.started
        onTriggered: lazy.started = true
    }
}
