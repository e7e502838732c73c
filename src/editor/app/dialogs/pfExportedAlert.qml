import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// An export is written: where, and a way to open that folder.
DialogFrame {
    glyph: "info"
    closeName: "CloseButton"

    Body { name: "MessageText" }
    Body { name: "PathText"; color: Theme.gold; wrapMode: Text.WrapAnywhere }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "OpenFolderButton"; text: "#openExportFolder"; tone: "ink" }
        ActionButton { name: "OkButton"; text: "#ok" }
    }
}
