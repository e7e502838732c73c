import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The book screen's grid: it fills the screen below the top panel, and code fills "Content".
ScrollView {
    id: root

    // The height of the top panel above it, which the screen writes.
    property real topInset: Theme.topBarHeight

    name: "GridScroll"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, -(topInset + Theme.gap))
    anchoredPosition: Qt.point(0, -(topInset + Theme.gap) / 2)
    // The only "Content" here is the grid.
    contentName: "GridScrollContent"
    endPadding: Theme.margin

    data: Backdrop { z: -1; anchors { fill: parent; topMargin: -Theme.gap } }

    VBox {
        width: root.width

        // As wide as its columns whatever the number of books, so that a short list starts in the first cell.
        TileGrid {
            name: "Content"
            columns: Math.max(1, Math.floor((root.width - Theme.margin) / (720 + Theme.gap)))
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: columns * 720 + (columns - 1) * Theme.gap
            Layout.topMargin: Theme.gap
        }
    }
}
