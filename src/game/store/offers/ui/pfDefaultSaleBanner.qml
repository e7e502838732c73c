import QtQuick
import Taleon.Scene
import Taleon.Kit

ShopOfferBanner {
    id: root

    titleName: "EventText"
    timeGlyph: "calendar"

    data: Chip { labelName: "TitleMainText"; text: "#sale"; tone: "gold"; x: root.width - width - 24; y: 20 }
}
