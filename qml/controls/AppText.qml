import QtQuick

// Every caption and server text: plain text only, the app's font and colours (Theme's font, textPrimary;
// sizeBody written out).
// A text that may hold a user's words keeps the Normal style: Qt 6.4 draws the glyphs of a styled
// text (Raised, Outline, Sunken) as alpha masks, and a colour emoji's glyph drawn that way corrupts
// the render thread's memory (an avatar's initial taken from a name that starts with an emoji).
Text {
    textFormat: Text.PlainText
    font.family: Theme.font
    font.pixelSize: 15
    color: Theme.textPrimary
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
