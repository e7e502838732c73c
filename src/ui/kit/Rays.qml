import QtQuick
import Taleon.Scene
import Taleon.Kit

// The slowly turning sunburst behind a reward.
Node {
    id: root

    property color color: Theme.goldLight
    property bool turning: true

    width: 900
    height: width

    Picture {
        anchors.fill: parent
        opacity: root.color.a
        source: {
            const paint = Qt.alpha(root.color, 1);
            const blades = Array.from({length: 14}, (_, i) =>
                `<path transform="rotate(${i * 360 / 14} 100 100)" d="M100 100L${i % 2 ? "93 0H107" : "86 0H114"}Z"/>`);
            return Glyphs.svg(200, 900, `<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="100">`
                + `<stop offset="0" stop-color="${paint}" stop-opacity="0.6"/>`
                + `<stop offset="1" stop-color="${paint}" stop-opacity="0"/></radialGradient></defs>`
                + `<g fill="url(#g)">${blades.join("")}</g>`);
        }

        NumberAnimation on rotation {
            running: root.turning && root.visible
            from: 0; to: 360; duration: 40000; loops: Animation.Infinite
        }
    }
}
