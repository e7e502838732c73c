import QtQuick
import Taleon.Kit

// The keyboard's focus on the control it lies in: a ring apart from the control, in a colour that no tone uses.
// Every control holds one and few show it; drawn in software, a rounded ring keeps a picture of itself even while
// hidden, so the ring is made only while it shows.
Loader {
    id: ring

    // How far the ring stands out from its parent's edges.
    property real spread: 12
    property real radius: height / 2
    // Wider on what is drawn scaled down, as the editor's play stage.
    property real thickness: 6

    anchors { fill: parent; margins: -spread }
    active: visible
    // Qt 6.4's qmllint takes the file's ids for unknown names inside a component.
    // qmllint disable unqualified
    sourceComponent: Rectangle {
        radius: ring.radius
        color: "transparent"
        border { width: ring.thickness; color: Theme.sky }
    }
}
