import QtQuick

// Every caption and server text: plain text only, the app's font and colours. The defaults are
// Theme.qml's font, sizeBody and textPrimary, written out so that each text does not create a Theme.
Text {
    textFormat: Text.PlainText
    font.family: "Noto Sans"
    font.pixelSize: 15
    color: "#F4F7FB"
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
