import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    blocksInput: true

    Rectangle { anchors.fill: parent; color: Theme.night }
    Panel { name: "Container"; clip: true }
    IconButton { name: "CloseButton"; glyph: "close"; anchors { top: parent.top; right: parent.right; margins: Theme.gap } }
}
