pragma Singleton
import QtQuick

// Every colour, font, size and duration of the interface. Sizes are in units of the 1080 x 1920 design.
QtObject {
    // Surfaces, from the back of the screen to the front.
    readonly property color night: "#0A0E22"
    readonly property color ink: "#111733"
    readonly property color surface: "#1A2247"
    readonly property color raised: "#252F5E"
    readonly property color outline: "#3B477F"
    readonly property color well: "#0D122B"
    readonly property color fog: alpha("#050714", 0.8)
    readonly property color glass: alpha(night, 0.66)

    // Gold is the main action, rose is premium, mint is free or earned.
    readonly property color gold: "#F0C062"
    readonly property color goldLight: "#FFE3A0"
    readonly property color goldDark: "#DC9C35"
    readonly property color rose: "#C93468"
    readonly property color roseLight: "#FF9DBB"
    readonly property color roseDark: "#9C2154"
    readonly property color mint: "#62D9B4"
    readonly property color mintDark: "#2FAF8E"
    readonly property color sky: "#7FD8FF"
    readonly property color violet: "#6E4BD1"
    readonly property color danger: "#FF8A80"
    readonly property color dangerDark: "#B3362F"
    readonly property color parchment: "#FBF3DF"
    readonly property color parchmentDark: "#EBDAB4"

    readonly property color text: "#F6F1E4"
    readonly property color textMuted: "#AEB6DA"
    readonly property color textDark: "#2A1D0C"

    // The serif has no complete bold face: titles take their weight from size and colour.
    // EB Garamond with lining figures, made at build time by tools/lining_figures.py.
    readonly property string serif: "EB Garamond Lining"
    readonly property string sans: "Inter"
    readonly property int fontDisplay: 104
    readonly property int fontTitle: 76
    readonly property int fontHeading: 60
    readonly property int fontButton: 42
    readonly property int fontBody: 40
    readonly property int fontSmall: 32
    readonly property int fontTiny: 27

    readonly property int gapSmall: 16
    readonly property int gap: 32
    readonly property int gapLarge: 56
    readonly property int margin: 48
    // The design's width; a tablet's safe area is wider, a phone's is as wide.
    readonly property int designWidth: 1080
    readonly property int radiusSmall: 18
    readonly property int radius: 32
    readonly property int radiusLarge: 52
    readonly property int line: 3
    readonly property int touch: 120
    readonly property int buttonHeight: 132
    readonly property int icon: 60
    readonly property int dialogWidth: 920
    readonly property int topBarHeight: 150
    readonly property int tabBarHeight: 170
    // How far a background reaches past the safe area, to fill notches and margins.
    readonly property int bleed: 300

    // Milliseconds.
    readonly property int quick: 110
    readonly property int normal: 220
    readonly property int slow: 380

    readonly property real disabledOpacity: 0.45
    readonly property real pressedScale: 0.96

    // The fills of buttons and tags.
    readonly property var tones: ({
        gold: {top: goldLight, bottom: goldDark, edge: "#FFF0C4", text: textDark},
        rose: {top: "#D23E72", bottom: roseDark, edge: "#F17CA3", text: "#FFFFFF"},
        mint: {top: "#8CEBCD", bottom: mintDark, edge: "#C2F7E6", text: "#06281F"},
        violet: {top: "#7B58DC", bottom: "#4F32A6", edge: "#A68BF2", text: "#FFFFFF"},
        danger: {top: "#C8463E", bottom: "#962822", edge: "#E9776F", text: "#FFFFFF"},
        ink: {top: "#303C74", bottom: raised, edge: "#4E5C9E", text: text},
        glass: {top: glass, bottom: glass, edge: alpha("#FFFFFF", 0.22), text: text},
        parchment: {top: parchment, bottom: parchmentDark, edge: "#FFFFFF", text: textDark},
        clear: {top: "transparent", bottom: "transparent", edge: "transparent", text: textMuted}
    })

    function alpha(base: color, opacity: real): color {
        return Qt.alpha(base, opacity);
    }
}
