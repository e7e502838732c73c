import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A column that scrolls. Code fills the node `listName`. In a dialog it grows with its rows up to `maxHeight`.
ScrollView {
    id: root

    default property alias rows: list.contents
    property alias listName: list.name
    property alias spacing: list.spacing
    property alias padding: list.padding
    property real maxHeight: 1000
    // The bar shows whenever the rows are taller than the list, not only while they move: a column whose lower rows
    // are cut off says so.
    property bool showsBar: false
    // Such a bar has a strip of its own at the right edge, with a gap before it: no row runs under it.
    readonly property real barWidth: 6
    readonly property real barRoom: showsBar ? barWidth + Theme.gapSmall : 0

    implicitHeight: Math.min(list.implicitHeight + endPadding, maxHeight)
    Layout.fillWidth: true

    contents: VBox { id: list; width: root.width - root.barRoom }
    data: Rectangle {
        x: root.width - width
        y: root.flickable.visibleArea.yPosition * root.height
        width: root.barWidth
        height: root.flickable.visibleArea.heightRatio * root.height
        color: Theme.alpha(Theme.textMuted, 0.45)
        visible: (root.flickable.moving || root.showsBar) && height < root.height
    }
}
