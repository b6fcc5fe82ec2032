pragma Singleton
import QtQuick
import Matchday.Ui

// The app's colours, sizes and type scale: one object for every screen, control and row (a
// singleton, declared in this folder's qmldir). No other QML file writes a colour of its own.
QtObject {
    readonly property string font: Appearance.fontFamily
    // The dark palette (the app's own) or the light one: the settings screen's choice, or the
    // desktop's preference (Appearance). Each colour gives its dark value, then its light one.
    readonly property bool dark: Appearance.dark

    readonly property color bg: dark ? "#0A1220" : "#F3F5F9"
    readonly property color bgTop: dark ? "#12203A" : "#E3EAF4"
    readonly property color surface: dark ? "#142238" : "#FFFFFF"
    readonly property color surfaceHigh: dark ? "#1B2D48" : "#EDF1F7"
    readonly property color card: dark ? "#16263F" : "#FFFFFF"
    readonly property color cardBorder: dark ? "#22385A" : "#D3DBE7"
    readonly property color field: dark ? "#0F1B2E" : "#F6F8FB"
    readonly property color fieldBorder: dark ? "#2A4166" : "#A9B6C9"
    readonly property color accent: dark ? "#22C55E" : "#137A3A"
    readonly property color accentDark: dark ? "#15803D" : "#116B33"
    readonly property color accentSoft: dark ? "#1A3A2E" : "#DCF3E5"
    readonly property color gold: dark ? "#F5B83D" : "#8A5A00"     // coins and warnings: text and marks
    readonly property color goldFill: "#F5B83D"   // a gold fill under dark captions and marks
    readonly property color danger: dark ? "#F87171" : "#C62828"
    readonly property color facebook: "#1465D8"  // white captions at 5.4:1
    readonly property color textPrimary: dark ? "#F4F7FB" : "#111A2B"
    readonly property color textSecondary: dark ? "#9DB0CC" : "#3F4D63"
    readonly property color textMuted: dark ? "#8798B5" : "#56657C"  // 4.5:1 or more on every surface
    readonly property color textOnLight: "#0B1422"  // dark text on light fills: gold, the free tip's green
    readonly property color textOnAccent: dark ? textOnLight : textOnFill
    readonly property color divider: dark ? "#22344F" : "#DCE2EB"
    readonly property color mask: dark ? "#B3050A12" : "#8C0B1422"
    readonly property color scrim: dark ? "#99050A12" : "#99F3F5F9"       // behind the loading spinner

    readonly property color textBody: dark ? "#D5DEEA" : "#263245"      // long texts: policy, a tip's analysis
    readonly property color textOnFill: "#FFFFFF"    // captions and marks on accent, VIP, team and result fills
    readonly property color textOnFillSoft: "#E6FFFFFF"
    readonly property color textOnGold: "#3B2300"
    readonly property color focusRing: textPrimary
    readonly property color pressTint: dark ? "#FFFFFF" : "#000000"      // laid over a pressed control at low opacity
    readonly property color shadow: dark ? "#000000" : "#5A6B85"
    readonly property color glass: dark ? "#33FFFFFF" : "#1A0B1422"        // a round button over a picture
    readonly property color spinnerTrack: dark ? "#33FFFFFF" : "#260B1422"
    readonly property color sheen: "#18FFFFFF"
    readonly property color sheenEnd: "#00FFFFFF"
    readonly property color barShade: dark ? "#40000000" : "#140B1422"     // above the bottom bar
    readonly property color headerShade: dark ? "#50000000" : "#100B1422"
    readonly property color pitchLine: dark ? "#FFFFFF" : "#0B1422"

    readonly property color accentLight: dark ? "#34D399" : "#22C55E"
    readonly property color accentBorder: dark ? "#2F7A4F" : "#7CC59A"
    readonly property color accentBorderDim: dark ? "#2A5A44" : "#A7D8B9"
    readonly property color accentGlow: "#3322C55E"
    readonly property color accentGlowEnd: "#0022C55E"
    readonly property color loginGlow: dark ? "#123A2C" : "#D3EEDD"
    readonly property color headerGlow: dark ? "#16432F" : "#CBEBD8"
    readonly property color bubbleTop: dark ? "#1E7A4C" : "#15803D"      // the user's own chat message
    readonly property color bubbleBottom: dark ? "#15603B" : "#116B33"

    readonly property color goldLight: "#FFD166"
    readonly property color goldDeep: "#F59E0B"
    readonly property color goldBorder: dark ? "#8A6A2A" : "#D6AE5E"
    readonly property color goldSoft: dark ? "#33F5B83D" : "#40F5B83D"
    readonly property color goldGlow: dark ? "#26F5B83D" : "#33F5B83D"
    readonly property color goldGlowEnd: "#00F5B83D"
    readonly property color goldHaloOuter: dark ? "#14F5B83D" : "#1FF5B83D"
    readonly property color goldHaloInner: dark ? "#1CF5B83D" : "#2EF5B83D"
    readonly property color pinnedCard: dark ? "#1F2A3A" : "#FFF8E6"
    readonly property color adminGlow: dark ? "#33FFC400" : "#40FFC400"
    readonly property color adminBorder: dark ? "#80FFC400" : "#C99700"

    readonly property color warnSurface: dark ? "#2A2410" : "#FFF5D6"    // the chat's notice strip, dialogs' warnings, toasts
    readonly property color warnSurfaceHigh: dark ? "#3A3114" : "#FBE6AE"
    readonly property color warnBorder: dark ? "#5C4A12" : "#E3C779"
    readonly property color offlineSurface: dark ? "#3A2A12" : "#FFF0D9"
    readonly property color offlineBorder: dark ? "#6B4E1E" : "#E2BB80"
    readonly property color dangerBorder: dark ? "#7F1D1D" : "#EFB4B4"
    readonly property color dangerText: dark ? "#FCA5A5" : "#B91C1C"

    readonly property color vip: "#7C3AED"
    readonly property color vipText: dark ? "#C4B5FD" : "#6D28D9"
    readonly property color vipTint: dark ? "#C084FC" : "#9333EA"
    readonly property color avatarRing: dark ? "#40FFFFFF" : "#330B1422"
    readonly property color homeSide: dark ? "#4F8EF7" : "#2563EB"
    readonly property color awaySide: dark ? "#F2994A" : "#C2410C"

    // A row's fill that a controller chose for the dark palette (today's and the live feed's
    // shades): in the light one, the same hue nine tenths of the way to white.
    function rowFill(c) { return dark ? c : Qt.tint(c, "#E6FFFFFF"); }
    // A text colour that a controller chose for the dark palette (a like count, a coin amount): in
    // the light one, darkened to read on the light surfaces.
    function ink(c) { return dark ? c : Qt.darker(c, 2.0); }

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
    // The height of the short message's strip (ToastStrip): two lines of text in a pill, and a gap.
    readonly property int toastRoom: 76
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
