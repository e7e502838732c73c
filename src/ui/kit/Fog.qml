import QtQuick

// The backdrop of a dialog.
Panel {
    property alias color: fill.color

    blocksInput: true

    Rectangle { id: fill; anchors.fill: parent; color: Theme.fog; opacity: motion.shown }
    OpenClose { id: motion }
}
