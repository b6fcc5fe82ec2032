import QtQuick

// Every caption and server text: plain text only, the app's font and colours (Theme's font, textPrimary;
// sizeBody written out).
// A text that may hold a user's words keeps the Normal style: Qt 6.4 draws the glyphs of a styled
// text (Raised, Outline, Sunken) as alpha masks, and a colour emoji's glyph drawn that way corrupts
// the render thread's memory (an avatar's initial taken from a name that starts with an emoji).
// A text inside a control that already says it (a button's caption, a row read as one) sets
// `spoken: false`. Hidden text, and text under the layer in front (disabled), is not offered.
Text {
    property bool spoken: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !spoken || text === "" || !visible || !enabled
    textFormat: Text.PlainText
    font.family: Theme.font
    font.pixelSize: 15
    color: Theme.textPrimary
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
