import QtQuick
import Taleon.Scene
import Taleon.Kit

// One picture of a penta choice, over its name.
Button {
    id: root

    property alias premium: frame.premium
    property bool selected: false
    property string title

    Glow { anchors.centerIn: parent; width: root.width * 1.8; strength: 0.6; visible: root.selected }
    PentaFrame { id: frame; name: "pfPentaPanel" }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -0.07 * root.height }
        visible: root.title !== ""
        text: root.title
        tone: root.selected ? "gold" : "parchment"
        fontSize: Theme.fontSmall + 2
    }
    Attach { type: "TapAudioComponent" }
}
