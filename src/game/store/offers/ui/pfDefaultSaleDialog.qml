import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

PopupFrame {
    titleName: "TitleText"
    title: "#sale"

    Heading { name: "EventText"; centered: true }
    OfferContents { columns: 2; size: 66; Layout.alignment: Qt.AlignCenter }
    Chip { labelName: "DateMainText"; glyph: "calendar"; fontSize: Theme.fontSmall }
    ActionButton { name: "pfPriceStoreButton"; labelName: "PriceText" }
}
