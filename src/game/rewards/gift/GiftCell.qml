import QtQuick
import Taleon.Scene
import Taleon.Kit

// One gift of the calendar: lit when it is today's, ticked off once it is taken.
Panel {
    id: root

    property bool taken
    property bool today
    property bool grand
    property int iconSize: 104

    Glow { visible: root.today; anchors.centerIn: parent; width: root.width * 1.7; height: root.height * 1.7; strength: 0.55 }
    Plate {
        radius: 26
        topColor: root.taken ? Theme.well : root.today ? "#8A5A1E" : root.grand ? Theme.violet : Theme.tones.ink.top
        bottomColor: root.taken ? Theme.well : root.today ? "#3D2A2E" : Theme.surface
        edgeColor: root.today ? Theme.goldLight : root.grand && !root.taken ? Theme.tones.violet.edge : Theme.outline
        edgeWidth: root.today ? 5 : Theme.line
    }
    Rays { visible: root.today || root.grand && !root.taken; anchors.centerIn: icon; width: root.height * 0.95; turning: root.today }
    Strong {
        name: "Day"
        y: 14; width: root.width
        font.pixelSize: Theme.fontTiny
        color: root.today ? Theme.goldLight : Theme.textMuted
    }
    Emblem { id: icon; name: "Icon"; anchors.centerIn: parent; anchors.verticalCenterOffset: 2; size: root.iconSize; opacity: root.taken ? 0.3 : 1 }
    Strong {
        name: "Value"
        anchors { bottom: parent.bottom; bottomMargin: 12 }
        width: root.width
        font { pixelSize: Theme.fontSmall + 2; weight: Font.Bold }
        color: root.taken ? Theme.textMuted : Theme.text
    }
    DoneMark { name: "DoneItem"; active: false; anchors.centerIn: icon }
}
