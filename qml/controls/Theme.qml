pragma Singleton
import QtQuick

// The app's colours, sizes and type scale: one object for every screen, control and row (a
// singleton, declared in this folder's qmldir).
QtObject {
    readonly property string font: "Noto Sans"

    readonly property color bg: "#0A1220"
    readonly property color bgTop: "#12203A"
    readonly property color surface: "#142238"
    readonly property color surfaceHigh: "#1B2D48"
    readonly property color card: "#16263F"
    readonly property color cardBorder: "#22385A"
    readonly property color field: "#0F1B2E"
    readonly property color fieldBorder: "#2A4166"
    readonly property color accent: "#22C55E"
    readonly property color accentDark: "#15803D"
    readonly property color accentSoft: "#1A3A2E"
    readonly property color gold: "#F5B83D"
    readonly property color danger: "#F87171"
    readonly property color facebook: "#1465D8"  // white captions at 5.4:1
    readonly property color textPrimary: "#F4F7FB"
    readonly property color textSecondary: "#9DB0CC"
    readonly property color textMuted: "#8798B5"  // 4.5:1 or more on every surface
    readonly property color textOnLight: "#0B1422"
    readonly property color divider: "#22344F"
    readonly property color mask: "#B3050A12"

    // The caption colour for a fill chosen elsewhere (an account's colour from the server): white or
    // the dark text, whichever contrasts more with it.
    function textOn(fill) {
        function linear(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); }
        var l = 0.2126 * linear(fill.r) + 0.7152 * linear(fill.g) + 0.0722 * linear(fill.b);
        return l > 0.179 ? textOnLight : "#FFFFFF";
    }

    readonly property int radius: 14
    readonly property int radiusSmall: 10
    readonly property int pad: 16
    readonly property int barHeight: 66
    readonly property int headerHeight: 64
    readonly property int maxContentWidth: 600   // the screens' column on a wide window
    readonly property int maxDialogWidth: 420

    readonly property int sizeTitle: 22
    readonly property int sizeHeading: 18
    readonly property int sizeBody: 15
    readonly property int sizeSmall: 13
    readonly property int sizeTiny: 11
}
