import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Dresses one character: the presets on the left, the character in the middle, the catalogue on the right.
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

            Title { text: "#chClothesTitle"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ClothesPositionButton"; text: "#chPosition"; tone: "ink"; compact: true; glyph: "settings" }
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
            Node { name: "CharacterContainer"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 0 } width: 10; height: 10 }
        }
        Node {
            name: "ClothesTabContainer"
            anchors { left: middle.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }

            GridNode {
                id: tabs

                name: "Tabs"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                columns: 6
                columnSpacing: 12
                rowSpacing: 12

                Toggle {
                    name: "CustomBodyTab"; implicitWidth: Math.max(200, tabText0.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText0; anchors.centerIn: parent; text: "#chTabCustomBody"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "CustomBodyTab" }
                }
                Toggle {
                    name: "BodyPropTab"; implicitWidth: Math.max(200, tabText1.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText1; anchors.centerIn: parent; text: "#chTabBodyProp"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "BodyPropTab" }
                }
                Toggle {
                    name: "UnderpantsTab"; implicitWidth: Math.max(200, tabText2.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText2; anchors.centerIn: parent; text: "#chTabUnderpants"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "UnderpantsTab" }
                }
                Toggle {
                    name: "ShirtTab"; implicitWidth: Math.max(200, tabText3.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText3; anchors.centerIn: parent; text: "#chTabShirt"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "ShirtTab" }
                }
                Toggle {
                    name: "PantsTab"; implicitWidth: Math.max(200, tabText4.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText4; anchors.centerIn: parent; text: "#chTabPants"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "PantsTab" }
                }
                Toggle {
                    name: "BluseTab"; implicitWidth: Math.max(200, tabText5.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText5; anchors.centerIn: parent; text: "#chTabBluse"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "BluseTab" }
                }
                Toggle {
                    name: "JacketTab"; implicitWidth: Math.max(200, tabText6.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText6; anchors.centerIn: parent; text: "#chTabJacket"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "JacketTab" }
                }
                Toggle {
                    name: "HatTab"; implicitWidth: Math.max(200, tabText7.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText7; anchors.centerIn: parent; text: "#chTabHat"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "HatTab" }
                }
                Toggle {
                    name: "CostumeTab"; implicitWidth: Math.max(200, tabText8.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText8; anchors.centerIn: parent; text: "#chTabCostume"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "CostumeTab" }
                }
                Toggle {
                    name: "BagTab"; implicitWidth: Math.max(200, tabText9.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText9; anchors.centerIn: parent; text: "#chTabBag"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "BagTab" }
                }
                Toggle {
                    name: "GlassesTab"; implicitWidth: Math.max(200, tabText10.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText10; anchors.centerIn: parent; text: "#chTabGlasses"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "GlassesTab" }
                }
                Toggle {
                    name: "CoulombTab"; implicitWidth: Math.max(200, tabText11.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText11; anchors.centerIn: parent; text: "#chTabCoulomb"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "CoulombTab" }
                }
                Toggle {
                    name: "EarringTab"; implicitWidth: Math.max(200, tabText12.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText12; anchors.centerIn: parent; text: "#chTabEarring"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "EarringTab" }
                }
                Toggle {
                    name: "BraceletTab"; implicitWidth: Math.max(200, tabText13.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText13; anchors.centerIn: parent; text: "#chTabBracelet"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "BraceletTab" }
                }
                Toggle {
                    name: "RingTab"; implicitWidth: Math.max(200, tabText14.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText14; anchors.centerIn: parent; text: "#chTabRing"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "RingTab" }
                }
                Toggle {
                    name: "TattooTab"; implicitWidth: Math.max(200, tabText15.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText15; anchors.centerIn: parent; text: "#chTabTattoo"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "TattooTab" }
                }
                Toggle {
                    name: "DecorTab"; implicitWidth: Math.max(200, tabText16.implicitWidth + 56); implicitHeight: 92; Layout.fillWidth: true
                    Plate { tone: parent.checked ? "gold" : "ink"; radius: height / 2 }
                    Body { id: tabText16; anchors.centerIn: parent; text: "#chTabDecor"; font.pixelSize: Theme.fontSmall; color: parent.checked ? Theme.textDark : Theme.text }
                    Attach { type: "Elements.TabItem"; property string name: "DecorTab" }
                }

                Attach { type: "Elements.TabGroup" }
            }
            Node { name: "CustomBodyContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "BodyPropContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "UnderpantsContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "ShirtContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "PantsContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "BluseContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "JacketContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "HatContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "CostumeContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "BagContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "GlassesContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "CoulombContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "EarringContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "BraceletContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "RingContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "TattooContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
            Node { name: "DecorContainer"; active: false; pivot: Qt.point(0, 1); anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap } }
        }
        Node { name: "MainPanel"; anchors { right: middle.right; top: middle.top; margins: Theme.gapSmall } width: 900; height: 900 }
        Node { name: "DiffChangesContainer"; anchors.fill: parent }
    }
}
