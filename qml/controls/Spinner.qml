import QtQuick

// An indeterminate spinner: a rotating arc.
Item {
    id: spinner
    property color color: theme.accent
    property color track: "#33FFFFFF"
    property bool running: visible

    Theme { id: theme }
    width: 48; height: 48

    Canvas {
        id: arc
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            var c = getContext("2d");
            c.reset();
            var r = width / 2 - 3;
            c.lineWidth = 4;
            c.lineCap = "round";
            c.strokeStyle = spinner.track;
            c.beginPath(); c.arc(width / 2, height / 2, r, 0, 2 * Math.PI); c.stroke();
            c.strokeStyle = spinner.color;
            c.beginPath(); c.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI * 0.25); c.stroke();
        }
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running
        }
    }
}
