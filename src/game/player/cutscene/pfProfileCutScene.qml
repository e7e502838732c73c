import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The gallery shrinks an opened cell and stretches a closed one; the face of a closed cell is inset to match.
TapArea {
    id: root

    property bool opened: false
    property bool video: false

    implicitWidth: 386
    implicitHeight: 620

    Item {
        anchors.centerIn: parent
        width: root.implicitWidth * (root.opened ? 1 : 0.836)
        height: root.implicitHeight * (root.opened ? 1 : 0.765)

        CardPlate { sunken: !root.opened; radius: Theme.radiusSmall }
        Glyph { visible: !root.opened; anchors { centerIn: parent; verticalCenterOffset: -20 } glyph: "lock"; size: 96; weight: 1.4; color: Theme.outline }
        Node { name: "Container"; x: 5; y: 5; width: root.implicitWidth - 10; height: root.implicitHeight - 10; clip: true }
        Shade { visible: root.opened; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 } height: 150 }
        Plate { visible: root.opened; tone: "clear"; radius: Theme.radiusSmall; edgeWidth: 6; edgeColor: Theme.goldDark }
        Item {
            visible: root.video
            anchors.centerIn: parent
            width: 120; height: 120

            Plate { tone: "glass"; radius: 60 }
            Glyph { anchors.centerIn: parent; glyph: "play"; filled: true; size: 56; color: Theme.text }
        }
        Strong {
            name: "ChapterLabel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            font.pixelSize: root.opened ? 37 : 30
            color: root.opened ? Theme.text : Theme.textMuted
        }
    }
}
