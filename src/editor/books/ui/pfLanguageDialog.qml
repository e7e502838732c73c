import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Which books the book screen shows: all, or those of one language.
DialogFrame {
    title: "#eLanguageFilter"
    glyph: "globe"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "LanguageDropdown SaveButton"

    Select { name: "LanguageDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    ActionButton { name: "SaveButton"; text: "#eApply"; Layout.topMargin: Theme.gapSmall }
}
