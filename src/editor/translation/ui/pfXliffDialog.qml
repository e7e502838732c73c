import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#xliffTitle"
    glyph: "globe"
    closeName: "CloseButton"
    submitName: "ConvertButton"
    keyControls: "SourceLanguageDropdown TargetLanguageDropdown FileNameInput ConvertButton"

    Caption { text: "#xliffSourceLanguage"; centered: false }
    Select { name: "SourceLanguageDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    Caption { text: "#xliffTargetLanguage"; centered: false }
    Select { name: "TargetLanguageDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    Caption { text: "#xliffFileName"; centered: false }
    TextField { name: "FileNameInput"; placeholder: "#xliffFileNamePlaceholder"; Layout.fillWidth: true }
    ActionButton { name: "ConvertButton"; text: "#xliffConvert"; Layout.topMargin: Theme.gapSmall }
}
