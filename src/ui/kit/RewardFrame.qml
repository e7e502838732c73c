import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// The celebration of a prize: a title, the prize in a sunburst, and a column of whatever is declared inside.
DialogRoot {
    id: root

    default property alias rows: column.contents
    property alias title: heading.text
    property alias titleName: heading.name
    property alias emblem: prize.emblem
    property alias iconName: prize.name
    property alias iconSize: prize.size

    startScale: 0.6
    motion.openDuration: Theme.slow / 1000

    // Deepens the fog, since no plate lies between the texts and the screen below.
    data: Rectangle { z: -1; anchors.centerIn: parent; width: 10000; height: width; color: Theme.fog; opacity: 0.75 * root.motion.shown }
    stageContents: VBox {
        id: column

        anchors.centerIn: parent
        width: Theme.dialogWidth - 2 * Theme.gapLarge

        Title { id: heading; z: 1; font.pixelSize: Theme.fontDisplay - 16 }
        Ornament { z: 1 }
        Item {
            z: -1
            implicitHeight: prize.size + 160
            Layout.fillWidth: true

            Rays { anchors.centerIn: parent }
            Glow { anchors.centerIn: parent; width: 700 }
            Emblem { id: prize; anchors.centerIn: parent; emblem: "gift"; size: 340 }
        }
    }
}
