import QtQuick
import Taleon.Kit

// The keyboard's focus on the control it lies in: a ring apart from the control, in a colour that no tone uses.
Rectangle {
    // How far the ring stands out from its parent's edges.
    property real spread: 12

    anchors { fill: parent; margins: -spread }
    radius: height / 2
    color: "transparent"
    border { width: 6; color: Theme.sky }
}
