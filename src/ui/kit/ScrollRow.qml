import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A shelf that scrolls sideways, as high as its tallest tile. Code fills the node `listName`.
ScrollView {
    id: root

    default property alias tiles: list.contents
    property alias listName: list.name
    property alias spacing: list.spacing
    property real sidePadding: Theme.margin

    horizontal: true
    vertical: false
    endPadding: sidePadding
    implicitHeight: list.implicitHeight
    Layout.fillWidth: true

    contents: RowNode { id: list; x: root.sidePadding; spacing: Theme.gap }
}
