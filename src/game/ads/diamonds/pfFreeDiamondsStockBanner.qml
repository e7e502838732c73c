import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

StockBanner {
    picture: "txFreeDiamondsStock"

    Heading { text: "#adDiamondsTitle"; color: Theme.goldLight }
    Body { text: "#adDiamondsBannerHint"; centered: false; font.pixelSize: Theme.fontSmall }
    HBox {
        name: "ContentContainer"
        active: false
        spacing: 12

        Glyph { visible: !icon.active; glyph: "clock"; size: 48; color: Theme.mint }
        Strong { name: "AdDiamondText"; color: Theme.mint }
        Emblem { id: icon; name: "DiamondIcon"; emblem: "diamond"; size: 56 }
        Spacer {}
    }
}
