import QtQuick
import Taleon.Scene
import Taleon.Kit

// Dims the whole screen and takes its touches, from wherever in the tree it is.
Node {
    property alias color: fill.color

    anchors.centerIn: parent
    width: 10000
    height: 10000
    blocksInput: true

    Rectangle { id: fill; anchors.fill: parent; color: Theme.fog }
}
