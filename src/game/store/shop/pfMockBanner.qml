import QtQuick
import Taleon.Scene
import Taleon.Kit
import "../offers/ui"

// What the shop's carousel shows while no offer runs.
BannerPlate {
    picture: "txShopWelcome"

    Heading { text: "#shopWelcomeTitle"; color: Theme.goldLight; font.pixelSize: Theme.fontTitle - 8 }
    Body { text: "#shopWelcomeText"; centered: false; font.pixelSize: Theme.fontSmall }
}
