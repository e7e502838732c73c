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
        endPadding: buttons.height + Theme.gapLarge
        opacity: root.ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        data: Attach { type: "RecyclingList" }
    }
    RowNode {
        id: buttons

        name: "Viewport"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: 20 }
        spacing: Theme.gapSmall
    }
}
