import QtQuick
import Matchday.Ui
import Matchday.Controls

// One entry of the account menu (or a section caption when `section` is set).
Item {
    id: entry
    property Widget widget: null
    property string section: ""
    property string caption: ""
    property string iconName: ""
    property Flickable view: null   // the menu's scrolling part: an entry scrolled out of it is not offered

    visible: section !== "" || (widget ? widget.visible : true)
    height: section !== "" ? 36 : 46

    activeFocusOnTab: section === ""
    Accessible.role: section !== "" ? Accessible.Heading : Accessible.Button
    Accessible.name: section !== "" ? section : caption
    Accessible.onPressAction: activate()
    Accessible.ignored: !visible || !enabled || !inView.value   // hidden, under the layer in front, scrolled out
    InView { id: inView; item: entry; view: entry.view }
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    function activate() { if (entry.section === "" && entry.widget) entry.widget.tap(); }

    AppText {

        spoken: false
        visible: entry.section !== ""
        x: 22
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: entry.section
        color: Theme.textMuted
        font.pixelSize: Theme.sizeTiny
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.8
    }

    Item {
        visible: entry.section === ""
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            color: Theme.pressTint
            opacity: area.pressed ? 0.05 : 0
        }
        Icon {
            id: glyph
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            width: 20; height: 20
            name: entry.iconName
            color: Theme.textSecondary
        }
        AppText {
            spoken: false
            anchors.left: glyph.right
            anchors.leftMargin: 16
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: entry.caption
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14
            name: "chevron"
            color: Theme.textMuted
        }
        FocusRing { control: entry; radius: 8; gap: -2 }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: entry.activate()
        }
    }
}
