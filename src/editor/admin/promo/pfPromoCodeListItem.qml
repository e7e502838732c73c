import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One promo code: the code, its limit, what it grants, its start and last day, with copy and edit buttons.
RowNode {
    id: root

    property bool highlighted: false
    readonly property color ink: highlighted ? Theme.textDark : Theme.text

    implicitHeight: 120
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gap

    component Cell: Body {
        property real cellWidth: 180
        Layout.fillWidth: false
        Layout.preferredWidth: cellWidth
        Layout.minimumWidth: cellWidth
        Layout.maximumWidth: cellWidth
    }

    data: [
        CardPlate { anchors.fill: parent; z: -2 },
        Picture { name: "Background"; anchors.fill: parent; z: -1; radius: 18; color: "transparent" }
    ]

    Cell { name: "KeyPromoCodeText"; cellWidth: 420; color: root.ink; centered: false; font.bold: true; Layout.leftMargin: Theme.gap }
    Cell { name: "LimitText"; cellWidth: 170; color: root.ink }
    Cell { name: "DiamondsText"; cellWidth: 170; color: root.ink }
    Cell { name: "KeysText"; cellWidth: 170; color: root.ink }
    Cell { name: "CoinsText"; cellWidth: 170; color: root.ink }
    Cell { name: "VipText"; cellWidth: 170; color: root.ink }
    Cell { name: "DPBookId"; cellWidth: 250; color: root.ink }
    Cell { name: "CPBookId"; cellWidth: 350; color: root.ink }
    Cell { name: "DateStartText"; cellWidth: 280; color: root.ink }
    Cell { name: "DateEndText"; cellWidth: 280; color: root.ink }
    Item { Layout.fillWidth: true }
    IconButton { name: "CopyButton"; glyph: "copy"; size: 100; tone: "ink" }
    IconButton { name: "EditButton"; glyph: "edit"; size: 100; tone: "ink"; Layout.rightMargin: Theme.gap }
}
