import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A character's names, type and flags.
DialogFrame {
    title: "#eCharacterTitle"
    glyph: "profile"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "TypeDropdown HeroCheckbox RaceDependentCheckbox SaveButton"
    frameWidth: 1300

    Field { text: "#eScriptName" }
    TextField { name: "ScriptName"; opacity: interactable ? 1 : Theme.disabledOpacity }
    Field { text: "#eReaderName" }
    TextField { name: "BookName" }
    Field { text: "#eCharacterType" }
    Select { name: "TypeDropdown"; Layout.fillWidth: true; opacity: interactable ? 1 : Theme.disabledOpacity; Attach { type: "Dropdown" } }
    CheckBox { name: "HeroCheckbox"; text: "#eHero"; opacity: interactable ? 1 : Theme.disabledOpacity }
    // The hero has no race switch: its room stays, so that the dialog keeps its size when "The hero" is ticked.
    Node {
        implicitWidth: race.implicitWidth
        implicitHeight: race.implicitHeight
        Layout.fillWidth: true

        CheckBox { id: race; name: "RaceDependentCheckbox"; text: "#eRaceDependent"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } opacity: interactable ? 1 : Theme.disabledOpacity }
    }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall; opacity: interactable ? 1 : Theme.disabledOpacity }
}
