import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's cast: the tools for the whole cast, then the new character and a card per character.
Panel {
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
            name: "pfGridScrollView"
            contentName: "CharactersScrollContent"
            endPadding: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox {
                width: parent.width

                TileGrid {
                    name: "Content"
                    columns: 6
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
