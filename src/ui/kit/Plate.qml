import QtQuick
import Taleon.Scene
import Taleon.Kit

// The rounded, edged fill under buttons, tags and cards. It covers its parent.
// It is a picture because the software renderer leaves the corners of a scaled Rectangle jagged, and draws a Shape that
// has scrolled wholly out of its clip.
Item {
    id: plate

    property string tone: "ink"
    property color topColor: Theme.tones[tone].top
    property color bottomColor: Theme.tones[tone].bottom
    property color edgeColor: Theme.tones[tone].edge
    property real edgeWidth: Theme.line
    property real radius: Theme.radius
    property real bottomRadius: radius

    // Transparent room around the drawing, in which its edge is smoothed.
    readonly property int bleed: 2

    function outline(wide: int, high: int): string {
        const inset = edgeWidth / 2, right = wide - inset, bottom = high - inset;
        const limit = Math.max(0, Math.min(wide, high) / 2 - inset);
        const upper = Math.min(radius, limit), lower = Math.min(bottomRadius, limit);
        const corner = (size, x, y) => size > 0 ? `A${size} ${size} 0 0 1 ${x} ${y}` : "";
        return `M${inset} ${inset + upper}${corner(upper, inset + upper, inset)}`
            + `H${right - upper}${corner(upper, right, inset + upper)}`
            + `V${bottom - lower}${corner(lower, right - lower, bottom)}`
            + `H${inset + lower}${corner(lower, inset, bottom - lower)}Z`;
    }

    function drawing(wide: int, high: int): string {
        const stop = (offset, paint) => `<stop offset="${offset}" stop-color="${Qt.alpha(paint, 1)}" stop-opacity="${paint.a}"/>`;
        const edge = edgeWidth > 0 ? `stroke="${Qt.alpha(edgeColor, 1)}" stroke-opacity="${edgeColor.a}" stroke-width="${edgeWidth}"` : "";
        const fullWidth = wide + 2 * bleed, fullHeight = high + 2 * bleed;
        return `<svg xmlns="http://www.w3.org/2000/svg" width="${fullWidth}" height="${fullHeight}" `
            + `viewBox="${-bleed} ${-bleed} ${fullWidth} ${fullHeight}"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">`
            + `${stop(0, topColor)}${stop(1, bottomColor)}</linearGradient></defs>`
            + `<path d="${outline(wide, high)}" fill="url(#g)" ${edge}/></svg>`;
    }

    anchors.fill: parent

    PictureItem {
        anchors { fill: parent; margins: -plate.bleed }
        // A hidden plate, such as a badge's that most tiles leave off, is drawn only once it is shown.
        source: plate.visible && plate.width >= 1 && plate.height >= 1 ? plate.drawing(Math.round(plate.width), Math.round(plate.height)) : ""
    }
}
