import QtQuick
import Taleon.Kit

// The backdrop of a dialog.
Panel {
    property alias color: fill.color

    blocksInput: true

    Rectangle { id: fill; anchors.fill: parent; color: Theme.fog; opacity: motion.shown }
    // Else the mouse wheel scrolls the page behind the dialog.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: wheel => wheel.accepted = true }
    OpenClose { id: motion }
}
