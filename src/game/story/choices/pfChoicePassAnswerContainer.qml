import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    AnswerButton {
        name: "pfPriceAnswerButton"; labelName: "PriceOptionText"; tone: "rose"; edgeColor: Theme.goldLight

        PriceTag { labelName: "PriceCountText"; size: 64; color: Theme.tones.rose.text }
    }
    AnswerButton {
        name: "pfChoicePassAnswerButton"; labelName: "ChoicePassOptionText"; tone: "violet"; active: false

        Emblem { emblem: "pass"; size: 80 }
    }
    IconButton { name: "pfSwipeChoicePassButton"; tone: "violet"; emblem: "pass"; size: Theme.touch }
    IconButton { name: "pfSwipeDmdButton"; tone: "rose"; emblem: "diamond"; size: Theme.touch; active: false }
}
