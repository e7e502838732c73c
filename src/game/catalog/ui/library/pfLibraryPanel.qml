import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    property bool empty: false

    ScrollRow { id: tabs; name: "TabsScroll"; listName: "TabsContainer"; y: Theme.gapSmall; width: root.width; spacing: Theme.gapSmall; sidePadding: Theme.gap }
    ScrollList {
        name: "BookScroll"; listName: "BookContainer"
        anchors { top: tabs.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gapSmall }
        width: Math.min(root.width, 1080) - 2 * Theme.gap
        spacing: 24
        endPadding: Theme.gapLarge
    }
    EmptyState { visible: root.empty; anchors.centerIn: parent; width: Theme.dialogWidth; glyph: "library"; text: "#libraryEmpty" }
}
