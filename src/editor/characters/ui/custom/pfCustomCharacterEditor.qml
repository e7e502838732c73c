import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The models of the catalogue by folder; choosing one saves it at once.
DialogRoot {
    closeName: "CloseButton"
    Node {
        anchors.centerIn: parent
        width: 3300
        height: 1900
        blocksInput: true

        CardPlate {}
        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gap

            Node {
                name: "pfBackButton"; active: false
                implicitWidth: 300; implicitHeight: 110

                TapArea {
                    anchors.fill: parent
                    Plate { tone: "ink"; radius: height / 2 }
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 12
                        Glyph { glyph: "chevronLeft"; size: 44; color: Theme.gold }
                        Body { text: "#chBack" }
                    }
                }
            }
            Title { text: "#chCustomTitle"; centered: false; Layout.fillWidth: true }
            IconButton { name: "CloseButton"; glyph: "close" }
        }
        ScrollView {
            id: scroll

            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            clip: true
            contentName: "Scrolled"

            contents: ColumnNode {
                name: "Content"
                width: scroll.width
                spacing: Theme.gap

                GridNode { name: "GridIFolders"; columns: 8; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall }
                GridNode { name: "GridItems"; columns: 6; columnSpacing: Theme.gap; rowSpacing: Theme.gap }
            }
        }
    }
}
