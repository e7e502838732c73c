import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    id: root

    property bool vip

    padding: 22
    spacing: 24
    data: CardPlate { z: -1; sunken: taskState.taken }

    Node {
        name: "TaskIconContainer"
        implicitWidth: 132
        implicitHeight: 132

        Plate { radius: 28; topColor: root.vip ? Theme.rose : Theme.violet; bottomColor: Theme.ink; edgeColor: root.vip ? Theme.tones.rose.edge : Theme.tones.violet.edge }
        Emblem { name: "TaskIcon"; anchors.centerIn: parent; emblem: "star"; size: 98 }
    }
    VBox {
        spacing: 10

        Body { name: "TaskDescription"; centered: false; lineHeight: 1; font { pixelSize: Theme.fontSmall + 4; weight: Font.DemiBold } }
        HBox {
            centered: true
            Layout.alignment: Qt.AlignLeft

            Strong { name: "RewardText"; text: "#reward"; color: Theme.textMuted; font { pixelSize: Theme.fontTiny - 3; capitalization: Font.AllUppercase; letterSpacing: 2 } }
            PriceTag { iconName: "RewardIcon"; labelName: "RewardValue"; size: 56; color: Theme.goldLight }
        }
    }
    TaskState { id: taskState; tone: root.vip ? "rose" : "gold" }
}
