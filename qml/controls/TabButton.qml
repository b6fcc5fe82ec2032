import QtQuick
import Matchday.Ui

// One tab of the bottom bar, bound to a tab widget and the marker sprite that highlights it. The
// marker alone says which tab is drawn selected: the bar shows exactly one marker at a time, while the
// home, today and super-tips toggles keep their own state for the controllers.
//
// The caption keeps clear of the next tab's by `captionGap`, and is never drawn below
// `captionMinPixelSize`: a caption that does not fit its tab at that size gives way to
// `shortCaption` (six tabs on a 320 px phone leave about 45 px each). Screen readers hear the
// full caption either way.
Item {
    id: tab
    property Widget widget: null
    property Widget marker: null
    property string caption: ""
    property string shortCaption: caption
    property string iconName: "home"
    readonly property bool selected: marker !== null && marker.visible
    readonly property int captionGap: 8
    readonly property int captionMinPixelSize: 10
    // Measured in the selected tab's bolder weight, so that selecting a tab never swaps its caption.
    readonly property bool fullCaptionFits: fullMetrics.advanceWidth <= width - captionGap

    visible: widget ? widget.visible : true

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: caption
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled   // hidden, or under the layer in front
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() { if (tab.widget) tab.widget.tap(); }

    Rectangle {  // marker: a short bar above the icon
        visible: tab.marker !== null && tab.marker.visible
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 28; height: 3
        radius: 1.5
        color: Theme.accent
    }
    Rectangle {  // selected pill behind the icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
        width: 48; height: 28
        radius: 14
        color: Theme.accentSoft
        opacity: tab.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 22; height: 22
        name: tab.iconName
        color: tab.selected ? Theme.accent : Theme.textMuted
    }
    TextMetrics {
        id: fullMetrics
        text: tab.caption
        font.family: Theme.font
        font.pixelSize: tab.captionMinPixelSize
        font.weight: Font.DemiBold
    }
    AppText {
        spoken: false
        anchors.top: glyph.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: tab.captionGap / 2
        anchors.rightMargin: tab.captionGap / 2
        horizontalAlignment: Text.AlignHCenter
        text: tab.fullCaptionFits ? tab.caption : tab.shortCaption
        font.pixelSize: Theme.sizeTiny
        font.weight: tab.selected ? Font.DemiBold : Font.Normal
        color: tab.selected ? Theme.textPrimary : Theme.textMuted
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: tab.captionMinPixelSize
    }
    FocusRing { radius: 12; gap: -3 }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.activate()
    }
}
