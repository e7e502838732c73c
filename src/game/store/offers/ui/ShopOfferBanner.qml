import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// An offer in the shop's carousel.
BannerPlate {
    property alias title: heading.text
    property alias titleName: heading.name
    property alias titleCase: heading.textCase
    property alias timeGlyph: time.glyph

    pictureName: "Image"

    Heading { id: heading; color: Theme.goldLight; fontSizeMode: Text.HorizontalFit; wrapMode: Text.NoWrap }
    OfferContents {}
    RowLayout {
        spacing: Theme.gapSmall
        Layout.topMargin: 12

        PricePill {}
        Chip { id: time; name: "DeadlinesContainer"; labelName: "DeadlinesMainText"; tone: "glass"; glyph: "clock" }
    }
}
