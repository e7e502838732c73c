import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's cast: the tools for the whole cast, then the new character and a card per character.
Panel {
    id: root

    // The width of a character's card, pfPersonagePanel.
    readonly property real cardWidth: 580

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }
        spacing: Theme.gapSmall

        RowNode {
            name: "pfCharactersTopPanel"
            spacing: Theme.gapSmall

            ActionButton { name: "pfBlueButton"; text: "#eReleaseCast"; glyph: "check"; compact: true }
            ActionButton { name: "pfCheckOldBundle"; text: "#eOldResourcesReport"; tone: "ink"; glyph: "search"; compact: true }
            ActionButton { name: "RemoveOldBody"; text: "#eRemoveOldBodies"; tone: "ink"; glyph: "trash"; compact: true }
            ActionButton { name: "RemoveOldInfo"; text: "#eRemoveOldInfo"; tone: "ink"; glyph: "trash"; compact: true }
        }
        ScrollView {
            id: cast

            name: "pfGridScrollView"
            contentName: "CharactersScrollContent"
            endPadding: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox {
                width: parent.width

                TileGrid {
                    name: "Content"
                    // Up to six cards a row, as many as the width holds: the chapter editor's dialog is narrower.
                    columns: Math.max(1, Math.min(6, Math.floor((cast.width + columnSpacing) / (root.cardWidth + columnSpacing))))
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
