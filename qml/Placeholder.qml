import QtQuick
import "controls"

// A screen whose content is still to come: its title and a short note.
Item {
    id: screen
    property var panel: null
    property string titleKey: ""
    property string iconName: "ball"
    property bool overBar: true      // a tab screen leaves room for the bottom bar
    visible: panel ? panel.visible : false

    Theme { id: theme }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: theme.bgTop }
            GradientStop { position: 0.45; color: theme.bg }
        }
    }
    MouseArea { anchors.fill: parent; visible: !screen.overBar }

    BrandHeader {
        id: header
        visible: screen.overBar
        subtitle: (texts.revision, texts.text(screen.titleKey))
    }
    ScreenHeader {
        id: detailHeader
        visible: !screen.overBar
        title: (texts.revision, texts.text(screen.titleKey))
        onLeadingTapped: bridge.backKey()
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 14
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84; radius: 42
            color: theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                width: 40; height: 40
                name: screen.iconName
                color: theme.accent
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (texts.revision, texts.text(screen.titleKey))
            font.pixelSize: theme.sizeHeading
            font.weight: Font.Bold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (texts.revision, texts.text("ComingSoon"))
            color: theme.textSecondary
        }
    }
}
