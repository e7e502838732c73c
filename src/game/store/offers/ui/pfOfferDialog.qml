import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

PopupFrame {
    titleName: "StockMainText"
    title: "#offer"
    titleCase: "upper"

    OfferContents { columns: 2; size: 66; Layout.alignment: Qt.AlignCenter }
    Chip { name: "DeadlinesContainer"; labelName: "DeadlinesMainText"; glyph: "clock"; fontSize: Theme.fontSmall }
    ActionButton { name: "pfPriceStoreButton"; labelName: "PriceText" }
}
