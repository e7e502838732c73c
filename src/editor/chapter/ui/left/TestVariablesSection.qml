import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One list of play-test values: its caption, the drop-down of names with the add button, and the rows.
ColumnLayout {
    id: section

    property string title
    property string prefix

    spacing: Theme.gapSmall / 2

    Caption { text: section.title; centered: false; Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        // Hidden for a role that may not change the values: the row goes with its drop-down.
        visible: names.active

        Select { id: names; name: section.prefix + "Dropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        IconButton { name: section.prefix + "AddButton"; glyph: "plus"; size: 80 }
    }
    VBox { name: section.prefix + "Container"; spacing: Theme.gapSmall / 2; Layout.fillWidth: true }
}
