import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Merges up to three bundle lists into one.
DialogFrame {
    title: "#bundlesTitle"
    glyph: "download"
    closeName: "CloseButton"
    // The browse buttons do nothing: Tab passes them by.
    submitName: "SaveButton"
    keyControls: "SaveButton"
    frameWidth: 1800

    Caption { text: "#bundlesHint"; centered: false }
    HBox {
        spacing: Theme.gapSmall

        TextField { name: "PathInput1"; placeholder: "#bundlesPath"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        IconButton { name: "SelectFolderButton1"; glyph: "library"; tone: "ink"; size: Theme.touch }
    }
    HBox {
        spacing: Theme.gapSmall

        TextField { name: "PathInput2"; placeholder: "#bundlesPath"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        IconButton { name: "SelectFolderButton2"; glyph: "library"; tone: "ink"; size: Theme.touch }
    }
    HBox {
        spacing: Theme.gapSmall

        TextField { name: "PathInput3"; placeholder: "#bundlesPath"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        IconButton { name: "SelectFolderButton3"; glyph: "library"; tone: "ink"; size: Theme.touch }
    }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}
