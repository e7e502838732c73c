import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

RewardFrame {
    component Prize: HBox {
        id: prize

        property string stem
        property alias emblem: icon.emblem

        centered: true

        Emblem { id: icon; size: 92 }
        Strong { name: prize.stem + "RewardText"; font { pixelSize: Theme.fontHeading; weight: Font.Bold } }
        Strong { name: prize.stem + "Text"; color: Theme.textMuted }
    }

    title: "#promoAwardTitle"

    Prize { name: "Diamonds"; stem: "Diamond"; emblem: "diamond" }
    Prize { name: "Keys"; stem: "Key"; emblem: "key" }
    Prize { name: "Vip"; stem: "Vip"; emblem: "crown" }
    Prize { name: "Coins"; stem: "Coin"; emblem: "coin" }
    ActionButton { name: "GetRewardButton"; text: "#takeButtonTitle"; Layout.topMargin: Theme.gap }
}
