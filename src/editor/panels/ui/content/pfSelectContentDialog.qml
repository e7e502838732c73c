import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Picks one content item: the filter bar above a grid of tiles.
DialogFrame {
    titleName: "TitleText"
    glyph: "gallery"
    closeName: "CloseButton"
    frameWidth: 3000

    VBox { name: "TagsContainer"; Layout.fillWidth: true }
    ScrollView {
        id: scroll

        name: "ContentScroller"
        Layout.fillWidth: true
        implicitHeight: 1300
        contentName: "ContentScroll"

        VBox {
            width: scroll.width

            TileGrid { name: "Content"; columns: 10; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall }
        }
    }
}
