import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

// Dresses one character: the presets on the left, the character in the middle, the catalogue on the right.
DialogRoot {
    id: root
    closeName: "CloseButton"
    // Tab walks the presets and their buttons, the catalogue's categories and items, then the header's tools.
    keyControls: "LeftPanel ClothesTabContainer ClothesPositionButton ReturnButton"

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

                CategoryTab { name: "CustomBodyTab"; text: "#chTabCustomBody"; Attach { type: "Elements.TabItem"; property string name: "CustomBodyTab" } }
                CategoryTab { name: "BodyPropTab"; text: "#chTabBodyProp"; Attach { type: "Elements.TabItem"; property string name: "BodyPropTab" } }
                CategoryTab { name: "UnderpantsTab"; text: "#chTabUnderpants"; Attach { type: "Elements.TabItem"; property string name: "UnderpantsTab" } }
                CategoryTab { name: "ShirtTab"; text: "#chTabShirt"; Attach { type: "Elements.TabItem"; property string name: "ShirtTab" } }
                CategoryTab { name: "PantsTab"; text: "#chTabPants"; Attach { type: "Elements.TabItem"; property string name: "PantsTab" } }
                CategoryTab { name: "BluseTab"; text: "#chTabBluse"; Attach { type: "Elements.TabItem"; property string name: "BluseTab" } }
                CategoryTab { name: "JacketTab"; text: "#chTabJacket"; Attach { type: "Elements.TabItem"; property string name: "JacketTab" } }
                CategoryTab { name: "HatTab"; text: "#chTabHat"; Attach { type: "Elements.TabItem"; property string name: "HatTab" } }
                CategoryTab { name: "CostumeTab"; text: "#chTabCostume"; Attach { type: "Elements.TabItem"; property string name: "CostumeTab" } }
                CategoryTab { name: "BagTab"; text: "#chTabBag"; Attach { type: "Elements.TabItem"; property string name: "BagTab" } }
                CategoryTab { name: "GlassesTab"; text: "#chTabGlasses"; Attach { type: "Elements.TabItem"; property string name: "GlassesTab" } }
                CategoryTab { name: "CoulombTab"; text: "#chTabCoulomb"; Attach { type: "Elements.TabItem"; property string name: "CoulombTab" } }
                CategoryTab { name: "EarringTab"; text: "#chTabEarring"; Attach { type: "Elements.TabItem"; property string name: "EarringTab" } }
                CategoryTab { name: "BraceletTab"; text: "#chTabBracelet"; Attach { type: "Elements.TabItem"; property string name: "BraceletTab" } }
                CategoryTab { name: "RingTab"; text: "#chTabRing"; Attach { type: "Elements.TabItem"; property string name: "RingTab" } }
                CategoryTab { name: "TattooTab"; text: "#chTabTattoo"; Attach { type: "Elements.TabItem"; property string name: "TattooTab" } }
                CategoryTab { name: "DecorTab"; text: "#chTabDecor"; Attach { type: "Elements.TabItem"; property string name: "DecorTab" } }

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
