import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

// The looks of one character: the presets on the left, the character in the middle, the catalogue on the right.
DialogRoot {
    id: root
    closeName: "CloseButton"
    // Tab walks the presets and their buttons, the emotions under the character, the catalogue's categories and
    // items, then the header's tools.
    keyControls: "LeftPanel EmotionsContainer AppearanceTabContainer AppearancePositionButton AvatarButton ReturnButton"

    // The scale at which the character is drawn.
    property real viewScale: 0.8

    Node {
        anchors.centerIn: parent
        width: 3500
        height: 1980
        blocksInput: true

        CardPlate {}
        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gap

            Title { text: "#chLookTitle"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "AppearancePositionButton"; text: "#chPosition"; tone: "ink"; compact: true; glyph: "settings" }
            ActionButton { name: "AvatarButton"; text: "#chAvatar"; tone: "ink"; compact: true; glyph: "profile" }
            ActionButton { name: "ReturnButton"; text: "#chCompare"; tone: "ink"; compact: true; glyph: "swap" }
            IconButton { name: "CloseButton"; glyph: "close" }
        }
        Node {
            name: "LeftPanel"
            anchors { left: parent.left; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            width: 880
        }
        Node {
            id: middle

            anchors { left: parent.left; leftMargin: 950; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }
            width: 940
            clip: true

            Plate { radius: Theme.radius; topColor: Theme.well; bottomColor: Theme.ink; edgeWidth: 0 }
            Node { name: "CharacterContainer"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 } width: 10; height: 10 }
            Node { name: "EmotionsContainer"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } height: 130 }
        }
        Node {
            name: "AppearanceTabContainer"
            anchors { left: middle.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }

            GridNode {
                id: tabs

                name: "Tabs"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                columns: 4
                columnSpacing: 12
                rowSpacing: 12

                CategoryTab { name: "HairTab"; text: "#chTabHair"; Attach { type: "Elements.TabItem"; property string name: "HairTab" } }
                CategoryTab { name: "FaceSpecialTab"; text: "#chTabFaceSpecial"; Attach { type: "Elements.TabItem"; property string name: "FaceSpecialTab" } }
                CategoryTab { name: "MakeupTab"; text: "#chTabMakeup"; Attach { type: "Elements.TabItem"; property string name: "MakeupTab" } }
                CategoryTab { name: "CustomFaceTab"; text: "#chTabCustomFace"; Attach { type: "Elements.TabItem"; property string name: "CustomFaceTab" } }

                Attach { type: "Elements.TabGroup" }
            }
            Node { name: "HairsContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "FaceSpecialContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "MakeupContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "CustomFacesContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
        }
        Node { name: "MainPanel"; anchors { right: middle.right; top: middle.top; margins: Theme.gapSmall } width: 900; height: 900 }
        Node { name: "DiffChangesContainer"; anchors.fill: parent }
    }
}
