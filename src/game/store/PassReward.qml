import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A granted pass: its book's cover in a sunburst, with the pass pinned to it.
DialogRoot {
    id: root

    property string pass
    property alias emblem: badge.emblem
    property alias titleName: heading.name
    property alias tagName: tag.labelName
    property alias descriptionName: description.name

    openState: "anOpen"
    dimmed: true
    startScale: 0.6
    motion.openDuration: Theme.slow / 1000

    VBox {
        anchors.centerIn: parent
        width: Theme.dialogWidth - 2 * Theme.gapLarge

        Title { name: "RewardTitle"; text: "#rewardTitle"; font.pixelSize: Theme.fontDisplay - 16 }
        Ornament {}
        Item {
            z: -1
            implicitHeight: 640
            Layout.fillWidth: true

            Rays { anchors.centerIn: parent; width: 1100 }
            Glow { anchors.centerIn: parent; width: 900 }
            Cover {
                name: "Cover"
                anchors.centerIn: parent
                width: 360
                height: 540

                Plate { tone: "clear"; radius: Theme.radiusSmall; edgeColor: Theme.gold; edgeWidth: 5 }
                Emblem { id: badge; size: 170; x: parent.width - 100; y: -60; rotation: 10 }
                Chip { id: tag; text: root.pass; tone: "violet"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } }
            }
        }
        Heading { id: heading; text: root.pass; centered: true }
        Body { id: description }
        ActionButton { name: "pfMiddleButtonNew"; labelName: "ButtonText"; text: "#takeButtonTitle"; Layout.topMargin: Theme.gapSmall }
    }
}
