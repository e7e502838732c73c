import QtQuick
import Taleon.Scene
import Taleon.Kit
import "../offers/ui"

PopupFrame {
    title: "#vipState"
    picture: "txVipFull"

    PriceTag { labelName: "DiamondsText"; size: 76 }
    PriceTag { labelName: "KeysMainText"; emblem: "key"; size: 54 }
    Chip { labelName: "StockMainText"; tone: "violet"; fontSize: Theme.fontSmall }
    ActionButton { name: "pfPriceStoreButton"; labelName: "PriceText" }
    Caption { text: "#noAutoVipRenewed"; centered: true; font.pixelSize: Theme.fontTiny }
}
