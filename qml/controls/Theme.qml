pragma Singleton
import QtQuick
import Matchday.Ui

// The app's colours, sizes and type scale: one object for every screen, control and row (a
// singleton, declared in this folder's qmldir). No other QML file writes a colour of its own.
QtObject {
    readonly property string font: Appearance.fontFamily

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
    readonly property color scrim: "#99050A12"       // behind the loading spinner

    readonly property color textBody: "#D5DEEA"      // long texts: policy, a tip's analysis
    readonly property color textOnFill: "#FFFFFF"    // captions and marks on accent, VIP, team and result fills
    readonly property color textOnFillSoft: "#E6FFFFFF"
    readonly property color textOnGold: "#3B2300"
    readonly property color focusRing: textPrimary
    readonly property color pressTint: "#FFFFFF"      // laid over a pressed control at low opacity
    readonly property color shadow: "#000000"
    readonly property color glass: "#33FFFFFF"        // a round button over a picture
    readonly property color spinnerTrack: "#33FFFFFF"
    readonly property color sheen: "#18FFFFFF"
    readonly property color sheenEnd: "#00FFFFFF"
    readonly property color barShade: "#40000000"     // above the bottom bar
    readonly property color headerShade: "#50000000"
    readonly property color pitchLine: "#FFFFFF"

    readonly property color accentLight: "#34D399"
    readonly property color accentBorder: "#2F7A4F"
    readonly property color accentBorderDim: "#2A5A44"
    readonly property color accentGlow: "#3322C55E"
    readonly property color accentGlowEnd: "#0022C55E"
    readonly property color loginGlow: "#123A2C"
    readonly property color headerGlow: "#16432F"
    readonly property color bubbleTop: "#1E7A4C"      // the user's own chat message
    readonly property color bubbleBottom: "#15603B"

    readonly property color goldLight: "#FFD166"
    readonly property color goldDeep: "#F59E0B"
    readonly property color goldBorder: "#8A6A2A"
    readonly property color goldSoft: "#33F5B83D"
    readonly property color goldGlow: "#26F5B83D"
    readonly property color goldGlowEnd: "#00F5B83D"
    readonly property color goldHaloOuter: "#14F5B83D"
    readonly property color goldHaloInner: "#1CF5B83D"
    readonly property color pinnedCard: "#1F2A3A"
    readonly property color adminGlow: "#33FFC400"
    readonly property color adminBorder: "#80FFC400"

    readonly property color warnSurface: "#2A2410"    // the chat's notice strip, dialogs' warnings, toasts
    readonly property color warnSurfaceHigh: "#3A3114"
    readonly property color warnBorder: "#5C4A12"
    readonly property color offlineSurface: "#3A2A12"
    readonly property color offlineBorder: "#6B4E1E"
    readonly property color dangerBorder: "#7F1D1D"
    readonly property color dangerText: "#FCA5A5"

    readonly property color vip: "#7C3AED"
    readonly property color vipText: "#C4B5FD"
    readonly property color vipTint: "#C084FC"
    readonly property color avatarRing: "#40FFFFFF"
    readonly property color homeSide: "#4F8EF7"
    readonly property color awaySide: "#F2994A"

    // The caption colour for a fill chosen elsewhere (an account's colour from the server): white or
    // the dark text, whichever contrasts more with it.
    function textOn(fill) {
        function linear(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); }
        var l = 0.2126 * linear(fill.r) + 0.7152 * linear(fill.g) + 0.0722 * linear(fill.b);
        return l > 0.179 ? textOnLight : textOnFill;
    }

    readonly property int radius: 14
    readonly property int radiusSmall: 10
    readonly property int pad: 16
    readonly property int barHeight: 66
    // The least a finger can hit: every control takes taps over at least this much each way, its
    // tap area reaching past a smaller picture.
    readonly property int touchTarget: 44
    readonly property int headerHeight: 64
    readonly property int maxContentWidth: 600   // the screens' column on a wide window
    readonly property int maxDialogWidth: 420

    readonly property int sizeTitle: 22
    readonly property int sizeHeading: 18
    readonly property int sizeBody: 15
    readonly property int sizeSmall: 13
    readonly property int sizeTiny: 11
}
