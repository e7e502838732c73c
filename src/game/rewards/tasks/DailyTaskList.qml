import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The two packs of daily tasks, under the time until the next ones.
ScrollList {
    component Pack: VBox {
        id: pack

        property string tone

        spacing: 18

        HBox {
            padding: 22
            spacing: 24
            data: Plate { z: -1; topColor: Theme.tones[pack.tone].bottom; bottomColor: Theme.surface; edgeColor: Theme.gold }

            Node {
                implicitWidth: 170
                implicitHeight: 190

                Rays { anchors.centerIn: prize; width: 230; turning: false }
                Emblem { id: prize; name: "RewardIcon"; x: 10; size: 150 }
                Strong { name: "RewardValue"; anchors.bottom: parent.bottom; width: parent.width; color: Theme.goldLight; font.weight: Font.Bold }
            }
            Heading { name: "RewardDescription"; font.pixelSize: 46 }
            TaskState {}
        }
        VBox { name: "TaskContainer"; spacing: 18 }
    }

    listName: "ItemsContainer"
    endPadding: Theme.margin

    SectionHeader {
        titleName: "TimerText"; title: "#dailyTasks"

        Chip { labelName: "Timer"; glyph: "clock"; fontSize: Theme.fontSmall }
    }
    Pack { name: "SimpleTaskBlock"; tone: "violet" }
    SectionHeader { titleName: "VipTaskTitle"; title: "#vipTaskTitle"; emblem: "crown"; Layout.topMargin: Theme.gapSmall }
    Node {
        implicitHeight: Math.max(vipPack.implicitHeight, lock.active ? offer.implicitHeight : 0)
        Layout.fillWidth: true

        Pack { id: vipPack; name: "VipTaskBlock"; width: parent.width; tone: "rose" }
        Node {
            id: lock

            name: "BlockVipTaskContainer"
            anchors.fill: parent
            blocksInput: true

            Plate { topColor: Theme.alpha(Theme.night, 0.94); bottomColor: Theme.alpha(Theme.night, 0.7); edgeColor: Theme.rose }
            VBox {
                id: offer

                width: parent.width
                padding: Theme.gapLarge
                spacing: 24

                Glyph { glyph: "lock"; size: 120; weight: 1.4; color: Theme.gold }
                Title { name: "BlockTitle"; text: "#dailyTaskBlockTitle"; font.pixelSize: Theme.fontHeading }
                Body { name: "BlockDescription"; text: "#dailyTaskBlockDescription" }
                ActionButton { name: "BuyVip"; labelName: "BuyVipText"; text: "#dailyTaskBuyVip"; tone: "rose"; emblem: "crown" }
            }
        }
    }
}
