import QtQuick
import Taleon.Scene
import Taleon.Kit

// The slowly turning sunburst behind a reward.
Node {
    id: root

    property color color: Theme.goldLight
    property bool turning: true
    // A turn takes 40 s. Every change of the angle redraws the screen, so the burst turns in steps that move the middle
    // of its blades by about two units, and never more than eight times a second: at rest, a smooth turn would keep a
    // processor core busy drawing.
    readonly property real stepDegrees: Math.max(360 / 40 / 8, 2 / (width / 4) * 180 / Math.PI)
    // A large burst redraws much of the screen with each step: it turns while it is new, and then holds still.
    property real turningSeconds: width > 400 ? 4 : Infinity
    readonly property bool endless: !isFinite(turningSeconds)
    readonly property alias angle: blades.rotation

    width: 900
    height: width

    Picture {
        id: blades

        property real turn

        anchors.fill: parent
        opacity: root.color.a
        rotation: Math.floor(turn / root.stepDegrees) * root.stepDegrees
        source: {
            const paint = Qt.alpha(root.color, 1);
            const blades = Array.from({length: 14}, (_, i) =>
                `<path transform="rotate(${i * 360 / 14} 100 100)" d="M100 100L${i % 2 ? "93 0H107" : "86 0H114"}Z"/>`);
            return Glyphs.svg(200, 900, `<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="100">`
                + `<stop offset="0" stop-color="${paint}" stop-opacity="0.6"/>`
                + `<stop offset="1" stop-color="${paint}" stop-opacity="0"/></radialGradient></defs>`
                + `<g fill="url(#g)">${blades.join("")}</g>`);
        }

        NumberAnimation on turn {
            running: root.turning && root.visible
            from: 0
            to: root.endless ? 360 : 360 / 40 * root.turningSeconds
            duration: root.endless ? 40000 : 1000 * root.turningSeconds
            loops: root.endless ? Animation.Infinite : 1
        }
    }
}
