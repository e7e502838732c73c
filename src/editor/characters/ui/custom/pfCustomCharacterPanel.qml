import QtQuick
import Taleon.Scene
import Taleon.Kit

// One model, drawn small, with the names of its variants.
TapArea {
    id: root

    implicitWidth: 500
    implicitHeight: 960

    Plate { radius: Theme.radius; topColor: root.hovered ? Theme.outline : Theme.raised; bottomColor: Theme.surface }
    Node { name: "Container"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 460 } width: 10; height: 10 }
    Caption { name: "Appearances"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap } color: Theme.text }
}
