import QtQuick
import Matchday.Ui

// Holds a screen or overlay that the first frame does not need: the screen is created the first time
// `wanted` holds (normally its panel's visibility) and kept from then on, so it shows at once the next
// time. The screen's own visibility still follows its widget. `screen` names the screen by its module
// and type ("Tips/TodayScreen" for Matchday.Tips' TodayScreen): its file is found in the module's
// resources only when it is created, so the first frame loads none of the screens it does not show.
Loader {
    id: lazy
    property string screen: ""
    property string panelName: ""
    property Widget panel: panelName !== "" ? Bridge.find(panelName) : null
    property bool wanted: panel ? panel.visible : false
    property bool created: false

    anchors.fill: parent
    source: screen !== "" ? "qrc:/qt-project.org/imports/Matchday/" + screen + ".qml" : ""
    active: wanted || created
    onLoaded: created = true
}
