import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    property bool spinning
    property bool freeSpin

    component WheelTab: ActionButton {
        property bool selected

        compact: true
        tone: selected ? "gold" : "ink"
        Layout.fillWidth: true
        Layout.preferredWidth: 400
    }

    component Footer: VBox {
        x: 140; y: 1170
        width: 800
        spacing: 20
    }

    // The wheel's light reaches past the panel, and must not spill over its neighbour during a slide.
    clip: true

    Node {
        anchors { centerIn: parent; verticalCenterOffset: 135 }
        width: 1080
        height: 1480
        scale: Math.min(1, (root.height - 290) / height)

        Panel {
            id: coins

            name: "CoinWheelContainer"

            Wheel { x: 70; y: 84; discName: "CoinWheeItemContainer"; face: "txCoinWheelFace"; emblem: "coin"; light: Theme.tones.violet.top; spinning: root.spinning }
            Footer {
                HBox {
                    centered: true
                    Layout.minimumHeight: 110

                    Strong { name: "CoinTitle"; font { pixelSize: Theme.fontBody; weight: Font.Medium } }
                    Chip { visible: !root.freeSpin; labelName: "Timer"; glyph: "clock"; fontSize: Theme.fontSmall + 2 }
                }
                ActionButton {
                    name: "SpinCoinWheelButton"; labelName: "CoinButtonText"; text: "#spin"
                    tone: root.freeSpin ? "mint" : "gold"
                    interactable: !root.spinning
                    implicitHeight: 148

                    PriceTag { visible: !root.freeSpin; emblem: "coin"; iconName: "CoinPriceIcon"; labelName: "CoinPriceValue" }
                    Chip { visible: root.freeSpin; text: "#wheelFree"; fontSize: Theme.fontSmall }
                }
            }
        }
        Panel {
            name: "DmdWheelContainer"
            active: false

            Wheel { x: 70; y: 84; discName: "DmdWheeItemContainer"; face: "txDmdWheelFace"; emblem: "diamond"; light: Theme.rose; spinning: root.spinning }
            Footer {
                Strong { name: "DmdTitle"; text: "#wheelDescription"; font { pixelSize: Theme.fontBody; weight: Font.Medium } Layout.minimumHeight: 110 }
                ActionButton {
                    name: "SpinDmdWheelButton"; labelName: "DmdButtonText"; text: "#spin"; tone: "rose"
                    interactable: !root.spinning
                    implicitHeight: 148

                    PriceTag { emblem: "diamond"; labelName: "DmdPriceValue" }
                }
            }
        }
    }
    PanelHeader { id: header; width: root.width; title: "#wheelTitle"; backName: "CloseButton" }
    HBox {
        anchors { top: header.bottom; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: Theme.gapSmall

        WheelTab { name: "CoinWheelTab"; labelName: "CoinTabText"; text: "#coinWheel"; emblem: "coin"; selected: coins.active }
        WheelTab { name: "DmdWheelTab"; labelName: "DmdTabText"; text: "#dmdWheel"; emblem: "diamond"; selected: !coins.active }
    }
}
