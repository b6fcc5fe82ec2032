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
    property bool tabStop: true       // false inside a list row, which has the keys (RowList)
    property Flickable view: null     // a list holding it: not offered while scrolled out of it
    // A choice shown while it cannot be changed (a profile not being edited) is still offered, so
    // that a screen reader says which one is chosen; under the layer in front it is not.
    property bool offeredDisabled: false
    signal activated()

    // The control's own area, grown to a finger's target where the control is drawn smaller.
    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchTarget)
    height: Math.max(parent.height, Theme.touchTarget)
    activeFocusOnTab: enabled && tabStop
    Accessible.role: role
    Accessible.name: label
    Accessible.checkable: role === Accessible.RadioButton
    Accessible.checked: selected
    Accessible.selectable: role === Accessible.PageTab
    Accessible.selected: selected
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !(offeredDisabled && parent ? parent.enabled : enabled) || !inView.value   // hidden, under the layer in front, scrolled out
    InView { id: inView; item: area; view: area.view }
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
