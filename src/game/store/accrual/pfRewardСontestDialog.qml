import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    component Prize: Card {
        id: prize

        property string currency
        property alias picture: icon.source

        name: currency + "Container"
        sunken: true
        spacing: 0
        Layout.preferredWidth: 1

        Emblem { id: icon; size: 220 }
        Title { name: prize.currency + "Count"; font.pixelSize: Theme.fontDisplay }
        Caption { name: prize.currency + "Word" }
    }

    titleName: "Title"; emblem: "gift"

    Body { name: "Description" }
    HBox {
        Prize { currency: "Diamonds"; picture: "txDmdBigReward" }
        Prize { currency: "Keys"; picture: "txKeysBigReward" }
    }
    ActionButton { name: "CloseButton"; text: "#takeAccrual" }
}
