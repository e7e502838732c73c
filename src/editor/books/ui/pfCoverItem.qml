import QtQuick
import Taleon.Scene
import Taleon.Kit

// A cover to choose, with a mark while it is chosen.
Node {
    implicitWidth: 240
    implicitHeight: 360

    Picture { name: "Image"; anchors.centerIn: parent }
    Glyph { name: "Selection"; glyph: "check"; size: 72; color: Theme.gold; anchors { right: parent.right; top: parent.top } }
}
