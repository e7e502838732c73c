import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../bubbles"

Node {
    id: root

    property bool mirrored
    property bool thinking

    sizeDelta: Qt.point(980, 268)

    Item {
        width: root.width
        height: Math.max(root.height, description.implicitHeight + 67)
        opacity: motion.shown

        BubbleShadow { radius: root.thinking ? 110 : 48 }
        ThoughtPlate { visible: root.thinking; radius: 110 }
        Item {
            anchors.fill: parent
            visible: !root.thinking

            Plate { tone: "parchment"; radius: 48; edgeColor: Theme.goldDark; edgeWidth: 4 }
            NameStrip { x: root.mirrored ? parent.width - 44 - width : 44; y: -52; tone: root.mirrored ? "ink" : "rose" }
        }
        StoryText {
            id: description

            name: "Description"
            anchors { fill: parent; leftMargin: 60; rightMargin: 60; topMargin: 14 }
            horizontalAlignment: root.thinking ? Text.AlignHCenter : Text.AlignLeft
        }
    }
    OpenClose { id: motion; autoOpen: false; openState: "anOpen"; closeState: "anClose"; openDuration: 0.316 }
}
