import QtQuick
import "IconIndex.js" as IconIndex

// A small line icon. The icons of the start-up screens are pre-rendered PNGs (qml/icons, written by
// bench/render_icons from IconCanvas.qml), which cost far less to show than a canvas; any other
// name, size, stroke or colour is drawn by IconCanvas, created only then.
Image {
    id: icon
    property string name: "home"
    property color color: "white"
    property real stroke: 2
    property bool completed: false
    readonly property string file: IconIndex.file(name, width, height, stroke, color.toString())

    // Give every icon a width and a height (an Image has no implicit size of its own until loaded).
    source: file !== "" ? Qt.resolvedUrl("../icons/" + file) : ""
    Component.onCompleted: completed = true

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
