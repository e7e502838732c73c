import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A player's data-protection status: look it up by id, or set it.
DialogFrame {
    title: "#gdprTitle"
    glyph: "profile"
    closeName: "CloseButton"
    submitName: "SearchButton"
    keyControls: "SearchPanel SearchButton EditPanel StatusTypeDropdown SaveButton"
    frameWidth: 1300

    Caption { text: "#gdprSearchCaption"; centered: false }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TextField { name: "SearchPanel"; placeholder: "#gdprPlayerId"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        ActionButton { name: "SearchButton"; text: "#gdprSearch"; tone: "ink"; glyph: "search" }
    }
    Body { name: "GdprStatusResult_text"; text: "" }
    Divider {}
    Caption { text: "#gdprEditCaption"; centered: false }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TextField { name: "EditPanel"; placeholder: "#gdprPlayerId"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        Select { name: "StatusTypeDropdown"; Layout.preferredWidth: 420; Attach { type: "Dropdown" } }
    }
    ActionButton { name: "SaveButton"; text: "#gdprSave"; Layout.topMargin: Theme.gapSmall }
}
