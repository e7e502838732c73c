import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    id: root

    component Currency: Balance {
        Layout.fillWidth: true
        Layout.preferredWidth: Math.max(270, implicitWidth)
    }

    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, Theme.topBarHeight)
    blocksInput: true

    BarPlate { anchors.topMargin: -Theme.bleed; lineY: height - Theme.line }
    HBox {
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 10
        width: Math.min(root.width - 180, 900)
        spacing: 18

        Currency { name: "CoinButton"; labelName: "CoinLabel"; emblem: "coin" }
        Currency {
            name: "KeysButton"; labelName: "KeysLabel"; emblem: "key"

            Caption {
                name: "FreeKeysTimerText"
                active: false
                y: 102; width: parent.width
                color: Theme.goldLight
                font { pixelSize: Theme.fontTiny; weight: Font.DemiBold }
            }
        }
        Currency { name: "DiamondsButton"; labelName: "DiamondsLabel"; emblem: "diamond" }
    }
}
