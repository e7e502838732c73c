import QtQuick
import Taleon.Scene
import Taleon.Kit

// Lifts a bubble off the art: a few widening plates, since the software renderer blurs nothing.
Repeater {
    id: shadow

    property real radius

    model: 3

    // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
    // qmllint disable unqualified
    Plate {
        required property int index

        anchors { margins: -5 * (index + 1); topMargin: 4 - 4 * index; bottomMargin: -7 * (index + 2) }
        radius: shadow.radius + 5 * (index + 1)
        topColor: Theme.alpha(Theme.night, 0.1)
        bottomColor: topColor
        edgeWidth: 0
        // Drawn whole, never in slices: the software renderer paints what lies under a bubble again at most frames
        // of its typing, and there a sliced plate's strips and clipped fill take longer than its one picture. A
        // bubble's shadows are small enough to keep whole.
        slicedFrom: Infinity
    }
    // qmllint enable unqualified
}
