import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

StockBanner {
    picture: "txPromoStock"

    Heading { text: "#promoCodeTitle"; color: Theme.goldLight }
    Body { text: "#promoCodeHint"; centered: false; font.pixelSize: Theme.fontSmall }
    Chip { text: "#promoCodeApply"; tone: "gold"; fontSize: Theme.fontSmall; Layout.alignment: Qt.AlignLeft }
}
