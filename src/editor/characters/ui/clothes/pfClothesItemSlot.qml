import QtQuick
import Taleon.Scene
import Taleon.Kit

// One catalogue item: its picture, or a cross for "none", and its id, which shows whole on hovering.
TapArea {
    id: root

    implicitWidth: 300
    implicitHeight: 360

    Node {
        name: "Slot"
        anchors.fill: parent

        Plate { radius: Theme.radiusSmall; topColor: root.hovered ? Theme.parchment : Theme.parchmentDark; bottomColor: Theme.parchmentDark; edgeColor: Theme.alpha(Theme.textDark, 0.2) }
        Node {
            id: preview

            name: "Content"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; bottomMargin: 0 }
            height: 270
            clip: true
        }
        Glyph { id: cross; name: "CrossIcon"; active: false; anchors.centerIn: preview; glyph: "close"; size: 120; weight: 2; color: Theme.alpha(Theme.textDark, 0.45) }
        Emblem { id: premium; name: "PremiumIcon"; active: false; emblem: "diamond"; size: 56; anchors { right: parent.right; top: parent.top; margins: 12 } }
        Node {
            id: stroke

            name: "Stroke"; active: false; anchors.fill: parent

            Plate { tone: "clear"; radius: Theme.radiusSmall; edgeColor: Theme.violet; edgeWidth: 8; topColor: "transparent"; bottomColor: "transparent" }
        }
        Attach {
            type: "ItemSlot"
            property Item content: preview; property Item stroke: stroke; property Item crossIcon: cross; property Item premiumIcon: premium
        }
    }
    Body {
        id: itemId

        property string hint

        name: "ItemId"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        font.pixelSize: Theme.fontTiny
        color: Theme.textDark
        maximumLineCount: 1
        elide: Text.ElideRight
        showsHandCursor: true
    }
    Item {
        visible: itemId.hovered && itemId.hint !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height + 20 }
        width: hintText.implicitWidth + 2 * Theme.gapSmall
        height: hintText.implicitHeight + Theme.gapSmall
        z: 10

        Plate { tone: "ink"; radius: Theme.radiusSmall }
        Caption { id: hintText; anchors.centerIn: parent; text: itemId.hint; color: Theme.text }
    }
}
