import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A copy of a character into a book.
DialogFrame {
    title: "#eCopyCharacterTitle"
    glyph: "copy"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "TypeDropdown BookDropdown EditorName BookName SaveButton"
    frameWidth: 1300

    Field { text: "#eCopyKind" }
    Select { name: "TypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    Field { text: "#eTargetBook" }
    Select { name: "BookDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    Caption { name: "EditorNameTitle"; text: "#eScriptName"; centered: false; Layout.topMargin: Theme.gapSmall }
    TextField { name: "EditorName" }
    Field { text: "#eReaderName" }
    TextField { name: "BookName" }
    ActionButton { name: "SaveButton"; text: "#eCopy"; Layout.topMargin: Theme.gapSmall; opacity: interactable ? 1 : Theme.disabledOpacity }
}
