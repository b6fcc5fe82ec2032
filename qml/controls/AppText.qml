import QtQuick

// Every caption and server text: plain text only, the app's font and colours (Theme's font, textPrimary;
// sizeBody written out).
Text {
    textFormat: Text.PlainText
    font.family: Theme.font
    font.pixelSize: 15
    color: Theme.textPrimary
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
