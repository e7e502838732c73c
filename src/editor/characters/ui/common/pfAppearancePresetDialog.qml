import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The name, default flag and race of an appearance preset, and the copy of its look.
DialogFrame {
    titleName: "TitleText"
    glyph: "edit"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "NameInput DefaultCheckBox RaceCheckBox TypeDropdown CopyButton PasteButton SaveButton"
    frameWidth: 1300

    Caption { text: "#chName"; centered: false }
    TextField { name: "NameInput"; Attach { type: "TextInput" } }
    CheckBox { name: "DefaultCheckBox"; text: "#chDefault" }
    CheckBox { name: "RaceCheckBox"; text: "#chRaceDependent" }
    // The race's caption goes with its drop-down, which only a race-dependent preset shows.
    RowLayout {
        visible: race.active
        spacing: Theme.gap
        Layout.fillWidth: true

        Caption { text: "#chRace"; centered: false }
        Select { id: race; name: "TypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ActionButton { name: "CopyButton"; text: "#chCopyLook"; tone: "ink"; glyph: "copy" }
        ActionButton { name: "PasteButton"; text: "#chPasteLook"; tone: "ink"; glyph: "forward" }
    }
    ActionButton { name: "SaveButton"; text: "#chSave"; Layout.topMargin: Theme.gapSmall }
}
