import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    component Rate: HBox {
        property alias coinsName: coins.labelName
        property alias diamondsName: diamonds.labelName

        centered: true

        PriceTag { id: coins; emblem: "coin"; size: 52 }
        Glyph { glyph: "forward"; size: 40; color: Theme.textMuted }
        PriceTag { id: diamonds; emblem: "diamond"; size: 52 }
    }

    title: "#diamondExchangeTitle"; titleName: "DiamondExchangeTitleTC"; emblem: "coin"; closeName: "CloseButton"

    HBox {
        centered: true

        Strong { text: "#coinConverterBalance"; color: Theme.textMuted; font.weight: Font.Normal }
        PriceTag { emblem: "coin"; labelName: "CoinsCountTC"; size: 72 }
    }
    Card {
        name: "SimpleExchangeContainer"; sunken: true; spacing: 24

        HBox {
            Caption { text: "#coinConverterRate"; centered: false }
            Rate { coinsName: "CoinConverterRateTC"; diamondsName: "DiamondConverterRateTC" }
        }
        ActionButton { name: "SimpleExchangeButton"; labelName: "SimpleExchangeText"; text: "#exchange"; PriceTag { labelName: "SimpleDiamondsCountText" } }
    }
    Card {
        sunken: true; spacing: 24; plate.edgeColor: Theme.rose

        HBox {
            spacing: Theme.gapSmall

            Emblem { emblem: "crown" }
            Caption { text: "#coinConverterVipRate"; centered: false; color: Theme.roseLight }
            Rate { coinsName: "VipCoinConverterRateTC"; diamondsName: "VipDiamondConverterRateTC" }
        }
        ActionButton { name: "VipExchangeButton"; labelName: "VipExchangeText"; text: "#exchange"; tone: "rose"; PriceTag { labelName: "VipDiamondsCountText" } }
    }
}
