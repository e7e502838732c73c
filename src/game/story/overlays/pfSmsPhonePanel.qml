import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FadingPanel {
    id: root

    Scrim { blocksInput: false }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 300 * (1 - root.shown) }
        width: 900
        height: 1640

        Plate { radius: 104; topColor: Theme.outline; bottomColor: Theme.raised; edgeColor: Theme.textMuted; edgeWidth: 4 }
        Plate { anchors.margins: 20; radius: 86; topColor: Theme.ink; bottomColor: Theme.night; edgeWidth: 0 }
        Item { x: 340; y: 46; width: 220; height: 44; Plate { radius: 22; topColor: "black"; bottomColor: "black"; edgeWidth: 0 } }
        Heading { name: "NameText"; x: 80; y: 112; width: 740; horizontalAlignment: Text.AlignHCenter; maximumLineCount: 1; elide: Text.ElideRight }
        Divider { x: 20; y: 210; width: 860 }
        ScrollView {
            name: "Scroll"
            anchors { fill: parent; margins: 44; topMargin: 214; bottomMargin: 180 }
            endPadding: Theme.gap
            // It scrolls by hand, but the story's tap must reach the screen through it.
            blocksInput: false

            VBox { name: "SmsContainer"; y: Theme.gap; width: parent.width; spacing: 26 }
        }
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 64 }
            height: 96

            CardPlate { sunken: true; radius: 48 }
            Glyph { anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } glyph: "forward"; size: 48; color: Theme.textMuted }
        }
    }
}
