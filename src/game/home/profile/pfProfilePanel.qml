import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    ScrollList {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width, 1080)
        padding: Theme.margin
        spacing: Theme.gapSmall

        Item {
            implicitWidth: 270
            implicitHeight: 270
            Layout.alignment: Qt.AlignHCenter

            Glow { anchors.centerIn: parent; width: 520; strength: 0.25 }
            Plate { radius: width / 2; topColor: Theme.raised; bottomColor: Theme.night; edgeColor: Theme.gold; edgeWidth: 5 }
            Glyph { anchors.centerIn: parent; glyph: "profile"; size: 150; weight: 1.1; color: Theme.gold }
            Picture { name: "PlayerPhoto"; anchors { fill: parent; margins: 12 } radius: width / 2; fillMode: Image.PreserveAspectCrop }
        }
        Title { name: "PlayerName"; color: Theme.text }
        ActionButton {
            name: "CopyIdButton"; text: "#yourPlayerId"; tone: "glass"; compact: true

            Strong { name: "PlayerId"; color: Theme.gold; font.pixelSize: Theme.fontSmall + 2 }
            Glyph { glyph: "copy"; size: 42; color: Theme.textMuted }
        }
        SectionHeader { title: "#statisticTitle"; Layout.preferredHeight: 100 }
        HBox { name: "StatisticsContainer"; spacing: 20 }
        VBox {
            id: favourites

            name: "FavouritesBlock"
            spacing: Theme.gapSmall
            Layout.topMargin: Theme.gap

            SectionHeader { title: "#favouriteTitle"; emblem: "heart"; Layout.preferredHeight: 100 }
            TileGrid { name: "FavouritesContainer"; columnSpacing: 60; rowSpacing: Theme.gapSmall; Layout.alignment: Qt.AlignLeft }
        }
        EmptyState { visible: !favourites.active; glyph: "heart"; text: "#favouriteHint"; Layout.topMargin: Theme.gapLarge }
    }
}
