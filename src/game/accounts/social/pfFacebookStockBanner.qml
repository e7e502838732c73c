import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

StockBanner {
    picture: "txFacebookBanner"

    Heading { text: "#facebookBannerTitle"; color: Theme.goldLight }
    Caption { text: "#facebookBannerText"; centered: false; color: Theme.text }
    PriceTag { labelName: "Diamonds"; Layout.alignment: Qt.AlignLeft }
}
