import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The clothes presets of a character by type; the buttons act on the chosen one.
Node {
    anchors.fill: parent

    CardPlate { sunken: true }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Heading { text: "#chPresets" }
        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentName: "Scrolled"

            contents: ColumnNode { name: "Content"; width: scroll.width; spacing: Theme.gap }
        }
        GridLayout {
            columns: 3
            columnSpacing: Theme.gapSmall
            rowSpacing: 0
            Layout.fillWidth: true

            ActionButton { name: "CreateButton"; text: "#chCreate"; tone: "ink"; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            ActionButton { name: "DublicateButton"; text: "#chDuplicate"; tone: "ink"; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            ActionButton { name: "EditButton"; text: "#chEdit"; tone: "ink"; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1; active: false }
            ActionButton { name: "DeleteButton"; text: "#chDelete"; tone: "ink"; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1; active: false }
            ActionButton { name: "PngButton"; text: "PNG"; tone: "ink"; compact: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            ActionButton { name: "SaveButton"; text: "#chSave"; glyph: "check"; Layout.fillWidth: true }
            Chip { name: "pfPresetSave"; active: false; text: "#chSaved"; tone: "mint"; glyph: "check" }
        }
    }
}
