import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A banner of the gift centre that says what it gives and what a tap does.
StockBanner {
    property alias title: heading.text
    property alias text: message.text
    property alias action: chip.text
    property alias actionName: chip.name

    Heading { id: heading; color: Theme.goldLight; maximumLineCount: 1; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.fontBody }
    Body { id: message; centered: false; font.pixelSize: Theme.fontSmall; lineHeight: 1 }
    Chip { id: chip; tone: "gold"; fontSize: Theme.fontSmall; Layout.alignment: Qt.AlignLeft }
}
