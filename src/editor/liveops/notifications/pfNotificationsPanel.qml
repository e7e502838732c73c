import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The notifications scheduled last, newest first, below the top panel, with the button that writes a new one.
Panel {
    id: root

    // The height of the top panel above it, which the screen writes.
    property real topInset: Theme.topBarHeight

    Backdrop {}
    ColumnLayout {
        anchors { fill: parent; topMargin: root.topInset + Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }
        spacing: Theme.gap

        ActionButton { name: "CreateButton"; text: "#createNotification"; glyph: "bell"; Layout.fillWidth: false; Layout.preferredWidth: 800; Layout.alignment: Qt.AlignLeft }
        Node {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList { width: parent.width; contentName: "ScrollContent"; listName: "Content"; maxHeight: parent.height; spacing: Theme.gapSmall / 2 }
        }
    }
}
