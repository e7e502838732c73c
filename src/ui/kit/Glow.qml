import QtQuick

// A soft pool of light, or of shadow, that fades towards its edge.
Image {
    property color color: Theme.gold
    property real strength: 0.5

    width: 600
    height: width
    sourceSize: Qt.size(256, 256)
    source: {
        const stops = [[0, 1], [0.25, 0.72], [0.5, 0.32], [0.75, 0.08], [1, 0]].map(([offset, share]) =>
            `<stop offset="${offset}" stop-color="${color}" stop-opacity="${share * strength}"/>`).join("");
        return Glyphs.svg(2, `<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">${stops}</radialGradient></defs>`
            + `<circle cx="1" cy="1" r="1" fill="url(#g)"/>`);
    }
}
