import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

StockBanner {
    Heading { name: "TitleText"; text: "#sale"; color: Theme.goldLight }
    RowLayout {
        spacing: 0

        OfferContents { columns: 2; size: 48 }
        HBox {
            name: "KeysDiamondsContainer"

            Body { name: "KeysDiamondsText"; centered: false; font { pixelSize: Theme.fontSmall + 2; weight: Font.Bold } }
        }
    }
    PricePill {}
}
