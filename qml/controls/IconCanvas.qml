import QtQuick

// Small line icons drawn on a canvas. Icon.qml shows the pre-rendered copy of an icon when there is one
// (the start-up screens) and falls back to this.
Canvas {
    id: icon
    property string name: "home"
    property color color: Theme.textOnFill
    property real stroke: 2
    implicitWidth: 24
    implicitHeight: 24
    antialiasing: true

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var c = getContext("2d");
        c.reset();
        var s = Math.min(width, height) / 24;
        c.save();
        c.translate((width - 24 * s) / 2, (height - 24 * s) / 2);
        c.scale(s, s);
        c.strokeStyle = icon.color;
        c.fillStyle = icon.color;
        c.lineWidth = icon.stroke;
        c.lineCap = "round";
        c.lineJoin = "round";
        var draw = painters[icon.name];
        if (draw) draw(c);
        c.restore();
    }

    readonly property var painters: ({
        "home": function (c) {
            c.beginPath(); c.moveTo(3, 11); c.lineTo(12, 3.5); c.lineTo(21, 11); c.stroke();
            c.beginPath(); c.moveTo(5.5, 9.5); c.lineTo(5.5, 20); c.lineTo(18.5, 20); c.lineTo(18.5, 9.5); c.stroke();
            c.beginPath(); c.moveTo(10, 20); c.lineTo(10, 14); c.lineTo(14, 14); c.lineTo(14, 20); c.stroke();
        },
        "calendar": function (c) {
            c.beginPath(); c.roundedRect(3.5, 5, 17, 15.5, 3, 3); c.stroke();
            c.beginPath(); c.moveTo(3.5, 10); c.lineTo(20.5, 10); c.stroke();
            c.beginPath(); c.moveTo(8, 3); c.lineTo(8, 7); c.moveTo(16, 3); c.lineTo(16, 7); c.stroke();
            c.beginPath(); c.arc(12, 15, 1.6, 0, 2 * Math.PI); c.fill();
        },
        "star": function (c) {
            c.beginPath();
            for (var i = 0; i < 10; ++i) {
                var r = i % 2 === 0 ? 9 : 4;
                var a = -Math.PI / 2 + i * Math.PI / 5;
                var x = 12 + r * Math.cos(a), y = 12.8 + r * Math.sin(a);
                if (i === 0) c.moveTo(x, y); else c.lineTo(x, y);
            }
            c.closePath(); c.stroke();
        },
        "live": function (c) {
            c.beginPath(); c.roundedRect(2.5, 6, 19, 13, 3, 3); c.stroke();
            c.beginPath(); c.moveTo(10, 9.5); c.lineTo(15, 12.5); c.lineTo(10, 15.5); c.closePath(); c.fill();
            c.beginPath(); c.moveTo(8, 3); c.lineTo(12, 6); c.lineTo(16, 3); c.stroke();
        },
        "chat": function (c) {
            c.beginPath();
            c.moveTo(7, 4.5); c.lineTo(17, 4.5); c.quadraticCurveTo(21, 4.5, 21, 8.5);
            c.lineTo(21, 13); c.quadraticCurveTo(21, 17, 17, 17); c.lineTo(11, 17); c.lineTo(6.5, 20.5);
            c.lineTo(6.5, 17); c.quadraticCurveTo(3, 16.5, 3, 13); c.lineTo(3, 8.5); c.quadraticCurveTo(3, 4.5, 7, 4.5);
            c.stroke();
            c.beginPath(); c.arc(8.5, 11, 1.2, 0, 2 * Math.PI); c.arc(12, 11, 1.2, 0, 2 * Math.PI); c.fill();
            c.beginPath(); c.arc(15.5, 11, 1.2, 0, 2 * Math.PI); c.fill();
        },
        "user": function (c) {
            c.beginPath(); c.arc(12, 8.5, 4, 0, 2 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(4.5, 20.5); c.quadraticCurveTo(5, 14, 12, 14); c.quadraticCurveTo(19, 14, 19.5, 20.5); c.stroke();
        },
        "menu": function (c) {
            c.beginPath(); c.moveTo(4, 7); c.lineTo(20, 7); c.moveTo(4, 12); c.lineTo(20, 12); c.moveTo(4, 17); c.lineTo(20, 17); c.stroke();
        },
        "close": function (c) {
            c.beginPath(); c.moveTo(6, 6); c.lineTo(18, 18); c.moveTo(18, 6); c.lineTo(6, 18); c.stroke();
        },
        "back": function (c) {
            c.beginPath(); c.moveTo(15, 5); c.lineTo(8, 12); c.lineTo(15, 19); c.stroke();
        },
        "chevron": function (c) {
            c.beginPath(); c.moveTo(9, 5); c.lineTo(16, 12); c.lineTo(9, 19); c.stroke();
        },
        "offline": function (c) {
            c.beginPath(); c.arc(12, 19, 1.2, 0, 2 * Math.PI); c.fill();
            c.beginPath(); c.arc(12, 19, 6, 1.25 * Math.PI, 1.75 * Math.PI); c.stroke();
            c.beginPath(); c.arc(12, 19, 11, 1.25 * Math.PI, 1.75 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(4, 4); c.lineTo(20, 20); c.stroke();
        },
        "bell": function (c) {
            c.beginPath(); c.moveTo(6, 16); c.lineTo(6, 11); c.arc(12, 11, 6, Math.PI, 0, false); c.lineTo(18, 16);
            c.lineTo(19.5, 17.5); c.lineTo(4.5, 17.5); c.closePath(); c.stroke();
            c.beginPath(); c.moveTo(10, 20); c.lineTo(14, 20); c.stroke();
        },
        "refresh": function (c) {
            c.beginPath(); c.arc(12, 12, 7.5, 0.25 * Math.PI, 1.9 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(19.5, 4.5); c.lineTo(19.5, 9.5); c.lineTo(14.5, 9.5); c.stroke();
        },
        "clock": function (c) {
            c.beginPath(); c.arc(12, 12, 8.5, 0, 2 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(12, 7); c.lineTo(12, 12); c.lineTo(15.5, 14); c.stroke();
        },
        "lock": function (c) {
            c.beginPath(); c.roundedRect(5, 10.5, 14, 10, 2.5, 2.5); c.fill();
            c.beginPath(); c.moveTo(8, 10.5); c.lineTo(8, 8); c.arc(12, 8, 4, Math.PI, 0, false); c.lineTo(16, 10.5); c.stroke();
        },
        "coin": function (c) {
            c.beginPath(); c.arc(12, 12, 9, 0, 2 * Math.PI); c.fill();
            c.save(); c.globalCompositeOperation = "destination-out";
            c.lineWidth = 1.8; c.beginPath(); c.arc(12, 12, 6, 0, 2 * Math.PI); c.stroke();
            c.font = "bold 8px sans-serif"; c.textAlign = "center"; c.textBaseline = "middle";
            c.fillText("$", 12, 12.5);
            c.restore();
        },
        "crown": function (c) {
            c.beginPath(); c.moveTo(3.5, 8); c.lineTo(8, 12.5); c.lineTo(12, 5); c.lineTo(16, 12.5); c.lineTo(20.5, 8);
            c.lineTo(18.5, 18); c.lineTo(5.5, 18); c.closePath(); c.fill();
            c.beginPath(); c.moveTo(5.5, 20.5); c.lineTo(18.5, 20.5); c.stroke();
        },
        "gift": function (c) {
            c.beginPath(); c.roundedRect(4, 11, 16, 10, 2, 2); c.stroke();
            c.beginPath(); c.roundedRect(2.5, 7.5, 19, 4, 1.5, 1.5); c.stroke();
            c.beginPath(); c.moveTo(12, 7.5); c.lineTo(12, 21); c.stroke();
            c.beginPath(); c.moveTo(12, 7.5); c.bezierCurveTo(9, 2, 4.5, 4.5, 8, 7.5); c.stroke();
            c.beginPath(); c.moveTo(12, 7.5); c.bezierCurveTo(15, 2, 19.5, 4.5, 16, 7.5); c.stroke();
        },
        "ball": function (c) {
            // a ball: centre pentagon, seams to five rim patches
            var R = 9.5, p = 3.4, q = 7.2;
            c.beginPath(); c.arc(12, 12, R, 0, 2 * Math.PI); c.stroke();
            c.save();
            c.beginPath(); c.arc(12, 12, R, 0, 2 * Math.PI); c.clip();
            c.beginPath();
            for (var i = 0; i < 5; ++i) {
                var a = -Math.PI / 2 + i * 2 * Math.PI / 5;
                if (i === 0) c.moveTo(12 + p * Math.cos(a), 12 + p * Math.sin(a));
                else c.lineTo(12 + p * Math.cos(a), 12 + p * Math.sin(a));
            }
            c.closePath(); c.fill();
            for (var j = 0; j < 5; ++j) {
                var b = -Math.PI / 2 + j * 2 * Math.PI / 5;
                c.beginPath();
                c.moveTo(12 + p * Math.cos(b), 12 + p * Math.sin(b));
                c.lineTo(12 + q * Math.cos(b), 12 + q * Math.sin(b));
                c.stroke();
                // rim patch
                c.beginPath();
                c.moveTo(12 + q * Math.cos(b - 0.32), 12 + q * Math.sin(b - 0.32));
                c.lineTo(12 + q * Math.cos(b + 0.32), 12 + q * Math.sin(b + 0.32));
                c.lineTo(12 + 11 * Math.cos(b + 0.42), 12 + 11 * Math.sin(b + 0.42));
                c.lineTo(12 + 11 * Math.cos(b - 0.42), 12 + 11 * Math.sin(b - 0.42));
                c.closePath(); c.fill();
            }
            c.restore();
        },
        "shield": function (c) {
            c.beginPath(); c.moveTo(12, 3); c.lineTo(19.5, 6); c.lineTo(19, 12.5);
            c.quadraticCurveTo(18, 18, 12, 21); c.quadraticCurveTo(6, 18, 5, 12.5); c.lineTo(4.5, 6); c.closePath(); c.fill();
        },
        "globe": function (c) {
            c.beginPath(); c.arc(12, 12, 9, 0, 2 * Math.PI); c.stroke();
            c.beginPath(); c.ellipse(8, 3, 8, 18); c.stroke();
            c.beginPath(); c.moveTo(3, 12); c.lineTo(21, 12); c.stroke();
        },
        "check": function (c) {
            c.beginPath(); c.moveTo(5, 12.5); c.lineTo(10, 17.5); c.lineTo(19, 7); c.stroke();
        },
        "info": function (c) {
            c.beginPath(); c.arc(12, 12, 9.5, 0, 2 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(12, 11); c.lineTo(12, 17); c.stroke();
            c.beginPath(); c.arc(12, 7.5, 1.3, 0, 2 * Math.PI); c.fill();
        },
        "history": function (c) {
            c.beginPath(); c.arc(12, 12, 8.5, Math.PI * 0.9, Math.PI * 2.6, false); c.stroke();
            c.beginPath(); c.moveTo(2.8, 8.5); c.lineTo(3.6, 12.6); c.lineTo(7.4, 11); c.stroke();
            c.beginPath(); c.moveTo(12, 7.5); c.lineTo(12, 12); c.lineTo(15, 14); c.stroke();
        },
        "settings": function (c) {
            c.beginPath(); c.arc(12, 12, 3.2, 0, 2 * Math.PI); c.stroke();
            for (var i = 0; i < 8; ++i) {
                var a = i * Math.PI / 4;
                c.beginPath();
                c.moveTo(12 + 6 * Math.cos(a), 12 + 6 * Math.sin(a));
                c.lineTo(12 + 9 * Math.cos(a), 12 + 9 * Math.sin(a));
                c.stroke();
            }
            c.beginPath(); c.arc(12, 12, 6.2, 0, 2 * Math.PI); c.stroke();
        },
        "help": function (c) {
            c.beginPath(); c.arc(12, 12, 9.5, 0, 2 * Math.PI); c.stroke();
            c.beginPath(); c.moveTo(9.2, 9.5); c.quadraticCurveTo(9.5, 6.8, 12, 6.8); c.quadraticCurveTo(14.8, 6.8, 14.8, 9.4);
            c.quadraticCurveTo(14.8, 11.2, 12, 12.4); c.lineTo(12, 14); c.stroke();
            c.beginPath(); c.arc(12, 17.2, 1.2, 0, 2 * Math.PI); c.fill();
        },
        "mail": function (c) {
            c.beginPath(); c.roundedRect(3, 5.5, 18, 13, 2.5, 2.5); c.stroke();
            c.beginPath(); c.moveTo(3.8, 7); c.lineTo(12, 13); c.lineTo(20.2, 7); c.stroke();
        },
        "phone": function (c) {
            c.beginPath(); c.roundedRect(7, 2.5, 10, 19, 2.5, 2.5); c.stroke();
            c.beginPath(); c.moveTo(10.5, 18.5); c.lineTo(13.5, 18.5); c.stroke();
        },
        "logout": function (c) {
            c.beginPath(); c.moveTo(13, 4); c.lineTo(6, 4); c.lineTo(6, 20); c.lineTo(13, 20); c.stroke();
            c.beginPath(); c.moveTo(10, 12); c.lineTo(20, 12); c.moveTo(16.5, 8.5); c.lineTo(20, 12); c.lineTo(16.5, 15.5); c.stroke();
        },
        "thumb": function (c) {
            c.beginPath(); c.moveTo(3.5, 10.5); c.lineTo(7, 10.5); c.lineTo(7, 20); c.lineTo(3.5, 20); c.closePath(); c.stroke();
            c.beginPath(); c.moveTo(7, 10.5); c.lineTo(11, 3.5); c.quadraticCurveTo(13.5, 4, 13, 7); c.lineTo(12.5, 9.5);
            c.lineTo(18.5, 9.5); c.quadraticCurveTo(20.8, 10, 20.3, 12.3); c.lineTo(18.8, 18); c.quadraticCurveTo(18.2, 20, 16, 20);
            c.lineTo(7, 20); c.stroke();
        },
        "offline": function (c) {  // a signal fan struck through
            c.beginPath(); c.arc(12, 19, 14, Math.PI * 1.25, Math.PI * 1.75); c.stroke();
            c.beginPath(); c.arc(12, 19, 9.5, Math.PI * 1.25, Math.PI * 1.75); c.stroke();
            c.beginPath(); c.arc(12, 19, 5, Math.PI * 1.25, Math.PI * 1.75); c.stroke();
            c.beginPath(); c.arc(12, 19, 1.4, 0, 2 * Math.PI); c.fill();
            c.beginPath(); c.moveTo(4, 3.5); c.lineTo(20, 20.5); c.stroke();
        },
        "facebook": function (c) {
            c.font = "bold 20px sans-serif"; c.textAlign = "center"; c.textBaseline = "middle";
            c.fillText("f", 12.5, 13);
        }
    })
}
