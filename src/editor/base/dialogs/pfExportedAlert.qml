import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// An export is written: where, and a way to open that folder.
DialogFrame {
    glyph: "info"
    closeName: "CloseButton"
    defaultName: "OkButton"
    // Room for a path of the data folder on a line or two.
    frameWidth: Theme.dialogWidth * 1.8

    Body { name: "MessageText" }
    Body { name: "PathText"; color: Theme.gold; wrapMode: Text.WrapAnywhere }
    // Empty until the folder cannot be opened: then why, and the folder's path.
    Body { name: "NotOpenedText" }
    Body { name: "FolderPathText"; color: Theme.gold; wrapMode: Text.WrapAnywhere }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CopyPathButton"; text: "#copyFolderPath"; tone: "ink"; active: false }
        ActionButton { name: "OpenFolderButton"; text: "#openExportFolder"; tone: "ink" }
        ActionButton { name: "OkButton"; text: "#ok" }
    }
}
