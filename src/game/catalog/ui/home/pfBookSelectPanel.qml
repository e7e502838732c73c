import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    property bool ready: false

    ScrollView {
        name: "Scroll"
        anchors.fill: parent
        // The last row can be scrolled clear of the floating buttons.
        endPadding: buttons.height / 2 + Theme.gapLarge
        opacity: root.ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        data: Attach { type: "RecyclingList" }
    }
    // A column at the edge, where a shelf shows only the start of its next cover: a row would hide the captions
    // of the first shelf.
    ColumnNode {
        id: buttons

        name: "Viewport"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 20 }
        spacing: 16
    }
}
