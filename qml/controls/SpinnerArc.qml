import QtQuick

// The spinner's arc, drawn on a canvas (Spinner shows a pre-rendered copy of the default one).
Canvas {
    id: arc
    property color color: Theme.accent
    property color track: Theme.spinnerTrack
    property real scaleFactor: 1
    antialiasing: true
    onColorChanged: requestPaint()
    onTrackChanged: requestPaint()
    onPaint: {
        var c = getContext("2d");
        c.reset();
        var r = width / 2 - 3 * scaleFactor;
        c.lineWidth = 4 * scaleFactor;
        c.lineCap = "round";
        c.strokeStyle = arc.track;
        c.beginPath(); c.arc(width / 2, height / 2, r, 0, 2 * Math.PI); c.stroke();
        c.strokeStyle = arc.color;
        c.beginPath(); c.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI * 0.25); c.stroke();
    }
}
