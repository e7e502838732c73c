import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The name, default flag and race of a clothes preset.
DialogFrame {
    titleName: "TitleText"
    glyph: "edit"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "NameInput DefaultCheckBox RaceCheckBox TypeDropdown SaveButton"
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
    ActionButton { name: "SaveButton"; text: "#chSave"; Layout.topMargin: Theme.gapSmall }
}
