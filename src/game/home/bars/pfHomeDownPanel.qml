import QtQuick
import Taleon.Scene
import Taleon.Kit

Node {
    id: root

    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 0)
    pivot: Qt.point(0.5, 0)
    sizeDelta: Qt.point(0, Theme.tabBarHeight)
    blocksInput: true

    BarPlate { anchors.bottomMargin: -Theme.bleed }
    TabBar {
        name: "Tabs"
        anchors.centerIn: parent
        width: Math.min(root.width, 1200)
        spacing: 0

        NavTab { name: "HomeToggle"; glyph: "home"; text: "#tabHome"; checked: true }
        NavTab { name: "LibraryToggle"; glyph: "library"; text: "#tabLibrary" }
        NavTab { name: "GiftToggle"; glyph: "gift"; text: "#tabGifts" }
        NavTab { name: "GalleryToggle"; glyph: "gallery"; text: "#tabGallery" }
        NavTab { name: "ProfileToggle"; glyph: "profile"; text: "#tabProfile" }
    }
}
