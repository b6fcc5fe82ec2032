import QtQuick
import Matchday.Ui

// The tap area of a control drawn in its screen's own file: a tap, Space or Return (once Tab has
// brought the focus here) goes to `widget`, screen readers hear `label` in its `role`, and a ring
// shows the keyboard focus.
MouseArea {
    id: area
    property Widget widget: null
    property string label: ""
    property int role: Accessible.Button
    property bool selected: false     // tabs and radio buttons: the one chosen
    property real ringRadius: 8
    signal activated()

    // The control's own area, grown to a finger's target where the control is drawn smaller.
    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchTarget)
    height: Math.max(parent.height, Theme.touchTarget)
    activeFocusOnTab: enabled
    Accessible.role: role
    Accessible.name: label
    Accessible.checkable: role === Accessible.RadioButton
    Accessible.checked: selected
    Accessible.selectable: role === Accessible.PageTab
    Accessible.selected: selected
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() {
        if (!enabled) return;
        if (widget) widget.tap();
        activated();
    }
    onClicked: activate()

    FocusRing { radius: area.ringRadius }
}
