import QtQuick
import Matchday.Ui

// A screen, dialog or overlay drawn for one panel of the widget tree: shown while its panel is, and
// the way to the panel's widgets by name. A screen names its panel (`panelName`); the notices are
// handed theirs (`panel`).
Item {
    id: base
    property string panelName: ""
    property Widget panel: panelName !== "" ? Bridge.find(panelName) : null
    visible: panel ? panel.visible : false

    // The panel's widget of that name, depth first below it; null while there is no panel.
    function w(name: string): Widget { return base.panel ? base.panel.w(name) : null; }
}
