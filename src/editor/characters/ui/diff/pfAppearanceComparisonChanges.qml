import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The appearance of the current and the released character side by side, with the presets that differ.
Panel {
    id: root

    // The scale at which both versions are drawn.
    property real viewScale: 0.7

    blocksInput: true

    Node {
        anchors.centerIn: parent
        width: 3300
        height: 1900
        blocksInput: true

        CardPlate { highlighted: true }
        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            Title { text: "#chCompareTitle"; centered: false; Layout.fillWidth: true }
            IconButton { name: "CloseButton"; glyph: "close" }
        }
        Node {
            name: "LeftPanel"
            anchors { left: parent.left; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            width: 1100
        }
        Item {
            x: 1180
            y: header.height + 2 * Theme.gap
            width: 1040
            height: 1900 - y - Theme.gap

            Plate { anchors.margins: Theme.gapSmall; radius: Theme.radius; topColor: Theme.well; bottomColor: Theme.ink; edgeWidth: 0 }
            Heading { anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap } text: "#chReleased" }
        }
        Item {
            x: 2220
            y: header.height + 2 * Theme.gap
            width: 1040
            height: 1900 - y - Theme.gap

            Plate { anchors.margins: Theme.gapSmall; radius: Theme.radius; topColor: Theme.well; bottomColor: Theme.ink; edgeWidth: 0 }
            Heading { anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap } text: "#chCurrent" }
        }
        Node { name: "ReleasedCharacterContainer"; x: 1180 + 520; y: 1100; width: 10; height: 10 }
        Node { name: "CurrentCharacterContainer"; x: 2220 + 520; y: 1100; width: 10; height: 10 }
    }
}
