import QtQuick
import QtQuick.Window
import "../qml/controls"

// The icons of the start-up screens (and the today groups' arrow), each drawn once at 1x and once at 2x and saved; the index maps
// name, size, stroke and colour to the file.
Window {
    id: window
    width: 900; height: 300
    visible: true
    color: "transparent"

    // name, size, stroke, colour: every combination the start-up screens draw.
    readonly property var wanted: [
        ["home", 22, 2, "#22C55E"], ["home", 22, 2, "#8798B5"],
        ["calendar", 22, 2, "#22C55E"], ["calendar", 22, 2, "#8798B5"],
        ["star", 22, 2, "#22C55E"], ["star", 22, 2, "#8798B5"],
        ["live", 22, 2, "#22C55E"], ["live", 22, 2, "#8798B5"],
        ["chat", 22, 2, "#22C55E"], ["chat", 22, 2, "#8798B5"],
        ["menu", 22, 2, "#22C55E"], ["menu", 22, 2, "#8798B5"],
        ["user", 20, 2, "#0B1422"],
        ["ball", 26, 1.6, "#FFFFFF"], ["ball", 56, 1.4, "#8798B5"],
        ["clock", 14, 2, "#9DB0CC"],
        ["shield", 20, 2, "#4F8EF7"], ["shield", 20, 2, "#F2994A"],
        ["coin", 16, 2, "#F5B83D"],
        ["chevron", 18, 2, "#9DB0CC"]
    ]
    function key(e) { return e[0] + "/" + e[1] + "/" + e[2] + "/" + Qt.color(e[3]).toString().toLowerCase(); }
    function file(e) { return e[0] + "_" + e[1] + "_" + String(e[2]).replace(".", "p") + "_" + e[3].substring(1).toLowerCase(); }

    Flow {
        id: flow
        anchors.fill: parent
        spacing: 4
        Repeater {
            id: icons
            model: window.wanted.length * 2
            IconCanvas {
                required property int index
                readonly property var entry: window.wanted[Math.floor(index / 2)]
                readonly property int factor: index % 2 + 1
                width: entry[1] * factor; height: entry[1] * factor
                name: entry[0]; stroke: entry[2]; color: entry[3]
            }
        }
        // The loading spinner's arc.
        SpinnerArc { id: arc1; width: 48; height: 48 }
        SpinnerArc { id: arc2; width: 96; height: 96; scaleFactor: 2 }
    }

    property int pending: 0
    function save(item, path) {
        ++pending;
        item.grabToImage(function (result) {
            if (!result.saveToFile(path)) console.error("could not write", path);
            if (--pending === 0) Qt.quit();
        });
    }
    Timer {
        interval: 300; running: true
        onTriggered: {
            var index = "// Written by bench/render_icons: pre-rendered icons, by name/size/stroke/colour.\n.pragma library\n\nvar files = {\n";
            for (var i = 0; i < icons.count; ++i) {
                var it = icons.itemAt(i);
                var base = window.file(it.entry);
                window.save(it, outDir + "/" + base + (it.factor === 2 ? "@2x" : "") + ".png");
                if (it.factor === 1) index += "    \"" + window.key(it.entry) + "\": \"" + base + ".png\",\n";
            }
            index += "};\n\nfunction file(name, width, height, stroke, colour) {\n" +
                     "    if (width !== height) return \"\";\n" +
                     "    return files[name + \"/\" + width + \"/\" + stroke + \"/\" + colour] || \"\";\n}\n";
            window.indexText = index;
            window.save(arc1, outDir + "/spinner_48.png");
            window.save(arc2, outDir + "/spinner_48@2x.png");
        }
    }
    property string indexText: ""
}
