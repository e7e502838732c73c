import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The looks of one character: the presets on the left, the character in the middle, the catalogue on the right.
DialogRoot {
    id: root
    closeName: "CloseButton"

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

                Toggle {
                    name: "HairTab"; implicitWidth: Math.max(200, tabText0.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText0; anchors.centerIn: parent; text: "#chTabHair"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "HairTab" }
                }
                Toggle {
                    name: "FaceSpecialTab"; implicitWidth: Math.max(200, tabText1.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText1; anchors.centerIn: parent; text: "#chTabFaceSpecial"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "FaceSpecialTab" }
                }
                Toggle {
                    name: "MakeupTab"; implicitWidth: Math.max(200, tabText2.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText2; anchors.centerIn: parent; text: "#chTabMakeup"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "MakeupTab" }
                }
                Toggle {
                    name: "CustomFaceTab"; implicitWidth: Math.max(200, tabText3.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText3; anchors.centerIn: parent; text: "#chTabCustomFace"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "CustomFaceTab" }
                }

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
