import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    glyph: "info"
    closeName: "CloseButton"
    defaultName: "OkButton"

    Body { name: "MessageText" }
    ActionButton { name: "OkButton"; text: "#ok"; Layout.topMargin: Theme.gapSmall }
}
