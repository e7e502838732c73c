import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

TapArea {
    implicitWidth: 288
    implicitHeight: 572
    Layout.alignment: Qt.AlignTop

    // The cover is part of the tile, not an element of its own: a shelf makes many tiles while it scrolls.
    Cover {
        id: cover

        name: "Cover"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: width * 1.5

        CoverEdge {}
    }
    StatusBadge {}
    VBox {
        anchors { top: cover.bottom; left: parent.left; right: parent.right; topMargin: 14 }
        spacing: 4

        Body { name: "BookName"; centered: false; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold; lineHeight: 0.98; maximumLineCount: 2; elide: Text.ElideRight }
        Caption { name: "BookTag"; centered: false; font.pixelSize: Theme.fontTiny; maximumLineCount: 1; elide: Text.ElideRight }
    }
}
