import QtQuick
import Taleon.Scene
import Taleon.Kit

ShopOfferBanner {
    titleName: "StockMainText"
    title: "#offer"
    titleCase: "upper"
}
