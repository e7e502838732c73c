import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A picker's filter bar: the search text, the order and the tags, each switched on for items that carry it.
Node {
    implicitWidth: 2800
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    VBox {
        id: column

        width: parent.width
        spacing: Theme.gapSmall

        HBox {
            spacing: Theme.gap

            Glyph { glyph: "search"; size: 56; color: Theme.textMuted }
            TextField { name: "SearchInput"; placeholder: "#contentSearch"; Layout.fillWidth: true; Attach { type: "TextInput" } }
            Caption { text: "#contentSortByDate"; Layout.fillWidth: false }
            Switch { name: "SortToggle"; checked: true }
            ActionButton { name: "ClearButton"; text: "#contentClearTags"; tone: "ink"; glyph: "close"; compact: true; Layout.fillWidth: false }
        }
        TileGrid { name: "TagsContainer"; columns: 8; rowSpacing: 0; Layout.alignment: Qt.AlignLeft }
    }
}
