import QtQuick
import Matchday.Ui

// Holds a screen or overlay that the first frame does not need: the screen is created the first time
// `wanted` holds (normally its panel's visibility) and kept from then on, so it shows at once the next
// time. The screen's own visibility still follows its widget.
Loader {
    id: lazy
    property string panelName: ""
    property Widget panel: panelName !== "" ? Bridge.find(panelName) : null
    property bool wanted: panel ? panel.visible : false
    property bool created: false

    anchors.fill: parent
    active: wanted || created
    onLoaded: created = true
}
