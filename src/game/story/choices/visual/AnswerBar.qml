import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The looks of a VisualAnswerBar. It keeps its height while none of its buttons shows.
Node {
    implicitWidth: 760
    implicitHeight: Theme.buttonHeight

    ActionButton { name: "ConfirmButton"; anchors.fill: parent; text: "#choose"; active: false }
    ActionButton { name: "pfPriceAnswerButtonPurchased"; anchors.fill: parent; text: "#choose"; tone: "mint"; glyph: "check"; active: false }
    HBox {
        name: "pfChoicePassAnswerContainer"; anchors.fill: parent; spacing: Theme.gapSmall; active: false

        ActionButton {
            name: "pfPriceAnswerButton"; labelName: "PriceOptionText"; text: "#choose"; tone: "rose"

            PriceTag { labelName: "PriceCountText"; size: 64; color: Theme.tones.rose.text }
        }
        ActionButton { name: "pfChoicePassAnswerButton"; labelName: "ChoicePassOptionText"; text: "#choose"; tone: "violet"; emblem: "pass"; active: false }
        IconButton { name: "pfSwipeChoicePassButton"; tone: "violet"; emblem: "pass"; size: Theme.touch }
        IconButton { name: "pfSwipeDmdButton"; tone: "rose"; emblem: "diamond"; size: Theme.touch; active: false }
    }
}
