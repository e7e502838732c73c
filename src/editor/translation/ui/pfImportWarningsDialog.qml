import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#importWarningsTitle"
    glyph: "warning"
    closeName: "CloseButton"
    defaultName: "OkButton"

    ScrollList {
        maxHeight: 600
        Layout.fillWidth: true

        Body { name: "WarningsText"; centered: false; Layout.fillWidth: true }
    }
    ActionButton { name: "OkButton"; text: "#ok"; Layout.topMargin: Theme.gapSmall }
}
