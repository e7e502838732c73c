import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    glyph: "news"

    Cover { name: "BannerImage"; Layout.fillWidth: true; implicitHeight: 500; radius: Theme.radius; placeholderGlyph: "news" }
    VBox {
        spacing: 4

        Title { name: "NewsTitle" }
        Caption { name: "NewsDate"; centered: true }
    }
    ScrollList {
        maxHeight: 560; padding: 0; endPadding: 0

        Body { name: "Description"; centered: false }
    }
    ActionButton { name: "CloseButton"; text: "#close" }
}
