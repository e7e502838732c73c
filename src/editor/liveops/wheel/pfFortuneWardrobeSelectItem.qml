import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One prize of the chosen slot: its caption over a plate that code tints when it is selected, delete, and on the last
// row the button that adds a prize.
RowNode {
    implicitHeight: 130
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    data: Picture { name: "MainList"; z: -1; anchors.fill: parent; radius: Theme.radiusSmall; color: "#404040" }

    TapArea {
        name: "ItemButton"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Strong { name: "CountItemText"; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } centered: false }
    }
    IconButton { name: "AddButton"; glyph: "plus"; size: 100 }
    IconButton { name: "DelButton"; glyph: "trash"; size: 100; Layout.rightMargin: Theme.gapSmall }
}
