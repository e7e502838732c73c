import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The grid of one item type: folders first, then the items of the open folder. Code gives it its size and place, in
// units of the original layout, of which `unit` make one unit of the kit.
Node {
    id: root

    property real unit: 2.35

    // Code places it from its container's top left corner, which is the container's pivot.
    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(0, 1)
    pivot: Qt.point(0.5, 0.5)

    // The buttons are controls of their own, which the editor's keys ring and press.
    TapArea {
        id: back
        name: "pfBackButton"; active: false
        anchors { left: parent.left; top: parent.top }
        width: 300; height: 96

        Plate { tone: "ink"; radius: height / 2 }
        RowLayout {
            anchors.centerIn: parent
            spacing: 12
            Glyph { glyph: "chevronLeft"; size: 40; color: Theme.gold }
            Body { text: "#chBack"; font.pixelSize: Theme.fontSmall }
        }
    }
    TapArea {
        id: undress
        name: "pfUndressButton"
        anchors { right: parent.right; top: parent.top }
        width: 300; height: 96

        Plate { tone: "ink"; radius: height / 2 }
        RowLayout {
            anchors.centerIn: parent
            spacing: 12
            Glyph { glyph: "close"; size: 36; color: Theme.danger }
            Body { text: "#chUndress"; font.pixelSize: Theme.fontSmall }
        }
    }
    ScrollView {
        // The row above holds the back and undress buttons; with neither shown the grid starts at the top.
        anchors { fill: parent; topMargin: back.active || undress.active ? 116 : 0 }
        clip: true
        contentName: "Scrolled"

        contents: ColumnNode {
            name: "Content"
            spacing: Theme.gap

            GridNode {
                name: "GridIFolders"
                property real cellWidth: 300
                property real gridWidth: 1200
                width: gridWidth
                Layout.preferredWidth: gridWidth
                columns: Math.max(1, Math.floor((width + columnSpacing) / (cellWidth + columnSpacing)))
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
            }
            GridNode {
                name: "GridItems"
                property real gridWidth: 1200
                width: gridWidth
                Layout.preferredWidth: gridWidth
                columns: 4
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
            }
        }
    }
}
