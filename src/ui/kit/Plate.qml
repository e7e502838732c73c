import QtQuick
import QtQuick.Shapes

// The rounded, edged fill under buttons, tags and cards. It covers its parent.
// It is a Shape because the software renderer leaves the corners of a scaled Rectangle jagged.
Shape {
    id: plate

    property string tone: "ink"
    property color topColor: Theme.tones[tone].top
    property color bottomColor: Theme.tones[tone].bottom
    property color edgeColor: Theme.tones[tone].edge
    property real edgeWidth: Theme.line
    property real radius: Theme.radius
    property real bottomRadius: radius

    function outline(): string {
        const inset = edgeWidth / 2, right = width - inset, bottom = height - inset;
        const limit = Math.min(width, height) / 2 - inset;
        if (limit <= 0)
            return "";
        const upper = Math.min(radius, limit), lower = Math.min(bottomRadius, limit);
        const corner = (size, x, y) => `A${size} ${size} 0 0 1 ${x} ${y}`;
        return `M${inset} ${inset + upper}${corner(upper, inset + upper, inset)}`
            + `H${right - upper}${corner(upper, right, inset + upper)}`
            + `V${bottom - lower}${corner(lower, right - lower, bottom)}`
            + `H${inset + lower}${corner(lower, inset, bottom - lower)}Z`;
    }

    anchors.fill: parent

    ShapePath {
        strokeColor: plate.edgeColor
        strokeWidth: plate.edgeWidth > 0 ? plate.edgeWidth : -1
        fillGradient: LinearGradient {
            y2: plate.height

            GradientStop { position: 0; color: plate.topColor }
            GradientStop { position: 1; color: plate.bottomColor }
        }

        PathSvg { path: plate.outline() }
    }
}
