import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The actor in a pool of light, over a drawer with the items. The drawer slides down to show the whole figure.
Panel {
    id: root

    property bool minimized
    property real lowered: minimized ? 1 : 0

    component Shelf: TapArea {
        id: shelf

        property bool selected
        property alias glyph: icon.glyph
        property alias text: caption.text
        readonly property color tint: selected ? Theme.gold : Theme.textMuted

        implicitWidth: 200
        implicitHeight: 140
        Layout.fillWidth: true

        Glow { anchors.centerIn: icon; width: 170; strength: 0.28; visible: shelf.selected }
        Glyph { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 56; color: shelf.tint }
        Strong { id: caption; y: 82; width: parent.width; color: shelf.tint; font.pixelSize: Theme.fontTiny + 3; maximumLineCount: 1 }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: shelf.selected ? 5 : 2; color: shelf.selected ? Theme.gold : Theme.outline }
    }

    blocksInput: true

    Behavior on lowered { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutCubic } }

    Scrim { name: "Fog"; active: false; opacity: motion.shown }
    Glow { anchors { centerIn: parent; verticalCenterOffset: -330 } width: 1500; color: Theme.goldLight; strength: 0.4; opacity: motion.shown }
    Item {
        width: parent.width
        height: parent.height
        y: -170 * (1 - root.lowered) + 90 * (1 - motion.shown)
        opacity: motion.shown

        // A little low, so that the figure's cut edge is off the screen also below a safe area.
        Node { name: "ActorContainer"; anchoredPosition: Qt.point(0, -40) }
    }
    Item {
        anchors.fill: parent
        opacity: motion.shown

        IconButton { name: "CloseButton"; glyph: "close"; x: Theme.gap - 10; y: (Theme.topBarHeight - height) / 2 }
        HBox { name: "DiamondPanel"; anchors { right: parent.right; rightMargin: Theme.gap } y: (Theme.topBarHeight - height) / 2 }
        ScrollList {
            anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.topBarHeight + Theme.gapSmall }
            width: 150
            maxHeight: root.height - drawer.height - 340
            listName: "ActorAvatarsContainer"
            spacing: 20
        }
    }
    Item {
        id: drawer

        width: parent.width
        height: 740
        y: parent.height - height * motion.shown * (1 - root.lowered)
        opacity: motion.shown

        Item {
            anchors { right: parent.right; rightMargin: Theme.gap + 15; bottom: parent.top; bottomMargin: 12 + 30 * root.lowered }
            width: Theme.touch
            height: Theme.touch

            IconButton { name: "DownButton"; glyph: "chevronDown" }
            IconButton { name: "UpButton"; glyph: "chevronUp"; tone: "gold"; active: false }
        }
        Node {
            anchors.fill: parent
            opacity: Math.min(1, 5 * (1 - root.lowered))

            Plate {
                anchors { leftMargin: -Theme.line; rightMargin: -Theme.line; bottomMargin: -Theme.bleed }
                topColor: Theme.surface; bottomColor: Theme.night; edgeColor: Theme.alpha(Theme.gold, 0.7)
                radius: Theme.radiusLarge; bottomRadius: 0
            }
            HBox {
                x: Theme.margin; y: 14; width: parent.width - 2 * Theme.margin; spacing: 0

                Shelf { name: "HeadTab"; glyph: "profile"; text: "#appearanceTab" }
                Shelf { name: "HairTab"; glyph: "sparkle"; text: "#hairTab" }
                Shelf { name: "ClothesTab"; glyph: "hanger"; text: "#clothesTab" }
                Shelf { name: "AccessoriesTab"; glyph: "star"; text: "#accessoriesTab" }
            }
            Node { name: "ContentContainer"; x: 0; y: 180; width: parent.width; height: 350 }
            VBox {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 720

                ActionButton { name: "ActionButton"; labelName: "Text" }
                ActionButton {
                    name: "PriceActionButton"; labelName: "Text"; tone: "rose"; active: false

                    PriceTag { labelName: "PriceText" }
                }
                ActionButton { name: "PurchasedActionButton"; labelName: "Text"; tone: "mint"; glyph: "check"; active: false }
            }
        }
    }
    OpenClose { id: motion; autoOpen: false; closeState: "Closed"; openDuration: Theme.slow / 1000; closeDuration: Theme.normal / 1000 }
}
