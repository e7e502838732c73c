import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A message about one file or folder: its whole path, and a way to copy that path.
DialogFrame {
    glyph: "info"
    closeName: "CloseButton"
    defaultName: "OkButton"
    // Room for a path of the data folder on a line or two.
    frameWidth: Theme.dialogWidth * 1.8

    Body { name: "MessageText" }
    Body { name: "PathText"; color: Theme.gold; wrapMode: Text.WrapAnywhere }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CopyPathButton"; text: "#copyFolderPath"; tone: "ink" }
        ActionButton { name: "OkButton"; text: "#ok" }
    }
}
