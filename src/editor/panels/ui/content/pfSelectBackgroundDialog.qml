import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Picks one background: the filter bar above a grid whose rows are reused while scrolling.
DialogFrame {
    titleName: "TitleText"
    glyph: "gallery"
    closeName: "CloseButton"
    frameWidth: 2000

    VBox { name: "TagsContainer"; Layout.fillWidth: true }
    ScrollView {
        name: "Scroll"
        Layout.fillWidth: true
        implicitHeight: 1300
        data: Attach { type: "RecyclingList" }
    }
}
