import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A custom character in each variant of its model and each emotion.
DialogRoot {
    closeName: "CloseButton"
    // The scale at which the character is drawn.
    property real viewScale: 0.8

    Node {
        anchors.centerIn: parent
        width: 2200
        height: 1980
        blocksInput: true

        CardPlate {}
        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            Title { text: "#chPreviewTitle"; centered: false; Layout.fillWidth: true }
            IconButton { name: "CloseButton"; glyph: "close" }
        }
        Node {
            name: "LeftPanel"
            anchors { left: parent.left; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            width: 880
        }
        Node {
            anchors { left: parent.left; leftMargin: 950; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            clip: true

            Plate { radius: Theme.radius; topColor: Theme.well; bottomColor: Theme.ink; edgeWidth: 0 }
            Node { name: "CharacterContainer"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 } width: 10; height: 10 }
            Node { name: "EmotionsContainer"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } height: 130 }
        }
    }
}
