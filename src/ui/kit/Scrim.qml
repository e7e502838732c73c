import QtQuick
import Taleon.Scene
import Taleon.Kit

// Dims the whole screen and takes its touches, from wherever in the tree it is.
Node {
    id: root

    property alias color: fill.color

    anchors.centerIn: parent
    width: 10000
    height: 10000
    blocksInput: true

    Rectangle { id: fill; anchors.fill: parent; color: Theme.fog }
    // Else the mouse wheel scrolls what lies below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => wheel.accepted = true
        // Once: the setting has no change signal.
        Component.onCompleted: enabled = root.blocksInput
    }
}
