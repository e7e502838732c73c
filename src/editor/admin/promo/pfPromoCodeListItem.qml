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

    data: [
        CardPlate { anchors.fill: parent; z: -2 },
        Picture { name: "Background"; anchors.fill: parent; z: -1; radius: 18; color: "transparent" }
    ]

    Strong { name: "KeyPromoCodeText"; color: root.ink; centered: false; Layout.preferredWidth: 420; Layout.fillWidth: false; Layout.leftMargin: Theme.gap }
    Body { name: "LimitText"; color: root.ink; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Body { name: "DiamondsText"; color: root.ink; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Body { name: "KeysText"; color: root.ink; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Body { name: "CoinsText"; color: root.ink; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Body { name: "VipText"; color: root.ink; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Body { name: "DPBookId"; color: root.ink; Layout.preferredWidth: 250; Layout.fillWidth: false }
    Body { name: "CPBookId"; color: root.ink; Layout.preferredWidth: 350; Layout.fillWidth: false }
    Body { name: "DateStartText"; color: root.ink; Layout.preferredWidth: 280; Layout.fillWidth: false }
    Body { name: "DateEndText"; color: root.ink; Layout.preferredWidth: 280; Layout.fillWidth: false }
    Item { Layout.fillWidth: true }
    IconButton { name: "CopyButton"; glyph: "copy"; size: 100; tone: "ink" }
    IconButton { name: "EditButton"; glyph: "edit"; size: 100; tone: "ink"; Layout.rightMargin: Theme.gap }
}
