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
    // Above 0 while something opaque covers all of the plate but an edge this wide: the plate is then drawn as four
    // strips along its edges and nothing under the cover. The software renderer paints again whatever lies under an
    // item that changed, so a plate under a page that changes every frame would otherwise be painted every frame.
    property real frame: 0
    // A plate larger than this, in square units, is drawn as its edge, in strips as above, and a fill of its gradient
    // between them: its middle holds nothing else, and a drawing of a whole panel's plate holds megabytes of pixels.
    property real slicedFrom: 300000
    readonly property bool sliced: frame <= 0 && width * height > slicedFrom
    // How far in the strips reach: the whole edge and its corners, and the smoothing beside them.
    readonly property real stripDepth: frame > 0 ? frame : Math.max(radius, bottomRadius) + edgeWidth + bleed
    // How far a sliced plate's middle reaches in under its strips. Where the window is drawn again only around an item
    // that changed, the middle's clip and a strip's picture are each cut to whole pixels on their own, and a pixel that
    // both touch at a fraction could be left out of both: a see-through slit beside a button.
    readonly property real seam: Math.min(4, Math.max(0, stripDepth - edgeWidth - bleed))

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
        return part(wide, high, Qt.rect(-bleed, -bleed, wide + 2 * bleed, high + 2 * bleed));
    }

    // The part of the drawing that lies in `shown` (in the plate's units, from its top left corner).
    function part(wide: int, high: int, shown: rect): string {
        const stop = (offset, paint) => `<stop offset="${offset}" stop-color="${Qt.alpha(paint, 1)}" stop-opacity="${paint.a}"/>`;
        const edge = edgeWidth > 0 ? `stroke="${Qt.alpha(edgeColor, 1)}" stroke-opacity="${edgeColor.a}" stroke-width="${edgeWidth}"` : "";
        // The whole outline is drawn whatever part is shown, so that the gradient spans the whole plate.
        return `<svg xmlns="http://www.w3.org/2000/svg" width="${shown.width}" height="${shown.height}" `
            + `viewBox="${shown.x} ${shown.y} ${shown.width} ${shown.height}"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">`
            + `${stop(0, topColor)}${stop(1, bottomColor)}</linearGradient></defs>`
            + `<path d="${outline(wide, high)}" fill="url(#g)" ${edge}/></svg>`;
    }

    anchors.fill: parent

    PictureItem {
        anchors { fill: parent; margins: -plate.bleed }
        visible: plate.frame <= 0 && !plate.sliced
        // A hidden plate, such as a badge's that most tiles leave off, is drawn only once it is shown.
        source: visible && plate.visible && plate.width >= 1 && plate.height >= 1 ? plate.drawing(Math.round(plate.width), Math.round(plate.height)) : ""
    }

    // A framed or sliced plate's strips, and a sliced one's middle between them; made only for such a plate, so that
    // the many small plates hold no more than their drawing.
    Loader {
        anchors.fill: parent
        active: plate.frame > 0 || plate.sliced
        // Qt 6.4's qmllint takes the file's ids for unknown names inside a component.
        // qmllint disable unqualified
        sourceComponent: Item {
            // The middle: the drawing's gradient, which spans the outline from its top edge to its bottom one, shown
            // through a window onto it.
            Item {
                id: middle

                readonly property real depth: Math.min(plate.stripDepth, Math.round(plate.width) / 2, Math.round(plate.height) / 2)
                readonly property real stretchX: (plate.width + 2 * plate.bleed) / (Math.round(plate.width) + 2 * plate.bleed)
                readonly property real stretchY: (plate.height + 2 * plate.bleed) / (Math.round(plate.height) + 2 * plate.bleed)
                visible: plate.sliced
                clip: true
                x: -plate.bleed + (depth + plate.bleed - plate.seam) * stretchX
                y: -plate.bleed + (depth + plate.bleed - plate.seam) * stretchY
                width: (Math.round(plate.width) - 2 * depth + 2 * plate.seam) * stretchX
                height: (Math.round(plate.height) - 2 * depth + 2 * plate.seam) * stretchY

                Rectangle {
                    width: middle.width
                    y: (plate.edgeWidth / 2 - middle.depth + plate.seam) * middle.stretchY
                    height: (Math.round(plate.height) - plate.edgeWidth) * middle.stretchY
                    gradient: Gradient {
                        GradientStop { position: 0; color: plate.topColor }
                        GradientStop { position: 1; color: plate.bottomColor }
                    }
                }
            }

            // Top, bottom, left and right, in the plate's units; the top and bottom strips hold the corners.
            Repeater {
                model: {
                    const wide = Math.round(plate.width), high = Math.round(plate.height), bleed = plate.bleed;
                    const edge = Math.min(plate.stripDepth, wide / 2, high / 2);
                    return [Qt.rect(-bleed, -bleed, wide + 2 * bleed, edge + bleed),
                            Qt.rect(-bleed, high - edge, wide + 2 * bleed, edge + bleed),
                            Qt.rect(-bleed, edge, edge + bleed, high - 2 * edge),
                            Qt.rect(wide - edge, edge, edge + bleed, high - 2 * edge)];
                }
                // Stretched as the whole drawing would be: it is drawn at the plate's size rounded.
                PictureItem {
                    id: strip
                    required property rect modelData
                    readonly property real stretchX: (plate.width + 2 * plate.bleed) / (Math.round(plate.width) + 2 * plate.bleed)
                    readonly property real stretchY: (plate.height + 2 * plate.bleed) / (Math.round(plate.height) + 2 * plate.bleed)
                    x: -plate.bleed + (strip.modelData.x + plate.bleed) * strip.stretchX
                    y: -plate.bleed + (strip.modelData.y + plate.bleed) * strip.stretchY
                    width: strip.modelData.width * strip.stretchX
                    height: strip.modelData.height * strip.stretchY
                    source: plate.visible && strip.width >= 1 && strip.height >= 1 ? plate.part(Math.round(plate.width), Math.round(plate.height), strip.modelData) : ""
                }
            }
        }
        // qmllint enable unqualified
    }
}
