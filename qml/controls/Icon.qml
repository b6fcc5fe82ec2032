import QtQuick
import "IconIndex.js" as IconIndex

// A small line icon. The icons of the start-up screens are pre-rendered PNGs (qml/icons, written by
// bench/render_icons from IconCanvas.qml), which cost far less to show than a canvas; any other
// name, size, stroke or colour is drawn by IconCanvas, created only then.
Item {
    id: icon
    property string name: "home"
    property color color: Theme.textOnFill
    property real stroke: 2
    property bool completed: false
    readonly property string file: IconIndex.file(name, width, height, stroke, color.toString())

    implicitWidth: 24
    implicitHeight: 24
    // A line icon repeats its control's caption or decorates; where it means something alone, the
    // control around it carries the name.
    Accessible.ignored: true
    Component.onCompleted: completed = true

    Image {
        anchors.fill: parent
        visible: icon.file !== ""
        source: icon.file !== "" ? Qt.resolvedUrl("icons/" + icon.file) : ""
    }
    Loader {
        anchors.fill: parent
        active: icon.completed && icon.file === ""
        sourceComponent: IconCanvas {
            name: icon.name
            color: icon.color
            stroke: icon.stroke
        }
    }
}
