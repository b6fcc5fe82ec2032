import QtQuick

// Every caption and server text: plain text only, the app's font and colours.
Text {
    Theme { id: theme }
    textFormat: Text.PlainText
    font.family: theme.font
    font.pixelSize: theme.sizeBody
    color: theme.textPrimary
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
