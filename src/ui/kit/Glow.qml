import QtQuick
import Taleon.Scene
import Taleon.Kit

// A soft pool of light, or of shadow, that fades towards its edge.
Node {
    id: root

    property color color: Theme.gold
    property real strength: 0.5

    width: 600
    height: width

    Picture {
        anchors.fill: parent
        opacity: root.strength * root.color.a
        source: {
            const paint = Qt.alpha(root.color, 1);
            const stops = [[0, 1], [0.25, 0.72], [0.5, 0.32], [0.75, 0.08], [1, 0]].map(([offset, share]) =>
                `<stop offset="${offset}" stop-color="${paint}" stop-opacity="${share}"/>`).join("");
            return Glyphs.svg(2, 256, `<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">${stops}</radialGradient></defs>`
                + `<circle cx="1" cy="1" r="1" fill="url(#g)"/>`);
        }
    }
}
