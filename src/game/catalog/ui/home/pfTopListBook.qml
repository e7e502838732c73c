import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

TapArea {
    implicitWidth: 440
    implicitHeight: 160
    Layout.fillWidth: true

    Cover { id: cover; name: "BookCover"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 148; height: 148; CoverEdge {} }
    Item {
        anchors { left: cover.left; top: cover.top; margins: -6 }
        width: 50
        height: 50

        Plate { tone: Number(place.text) <= 3 ? "gold" : "ink"; radius: 25; edgeWidth: 2 }
        Strong { id: place; name: "TopIndex"; anchors.centerIn: parent; font.pixelSize: Theme.fontTiny; font.weight: Font.Bold; color: Number(text) <= 3 ? Theme.textDark : Theme.text }
    }
    VBox {
        anchors { left: cover.right; right: parent.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
        spacing: 4

        Body { name: "BookName"; centered: false; font.pixelSize: Theme.fontTiny + 3; font.weight: Font.DemiBold; lineHeight: 0.95; maximumLineCount: 2; elide: Text.ElideRight }
        Caption { name: "BookTags"; centered: false; font.pixelSize: Theme.fontTiny; maximumLineCount: 1; elide: Text.ElideRight }
        RowNode {
            name: "RatingContainer"; spacing: 8

            Emblem { emblem: "star"; size: 34 }
            Strong { name: "RatingText"; color: Theme.gold; font.pixelSize: Theme.fontTiny }
        }
        RowNode {
            name: "ViewsContainer"; spacing: 8

            Glyph { glyph: "eye"; size: 34; color: Theme.sky }
            Strong { name: "ViewsText"; color: Theme.sky; font.pixelSize: Theme.fontTiny }
        }
    }
}
