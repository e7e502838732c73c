import QtQuick
import Taleon.Scene
import Taleon.Kit

StockBanner {
    Heading { text: "#offer"; color: Theme.goldLight; fontSizeMode: Text.HorizontalFit; wrapMode: Text.NoWrap }
    OfferContents { columns: 2; size: 48 }
    PricePill {}
}
