import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#importWarningsTitle"
    glyph: "warning"
    closeName: "CloseButton"
    defaultName: "OkButton"
    // Wide and tall enough that a warning with its unit, line and translation reads in a line or two, and a long list
    // shows its bar.
    frameWidth: 1800

    ScrollList {
        maxHeight: 1100
        showsBar: true
        Layout.fillWidth: true

        Body { name: "WarningsText"; centered: false; Layout.fillWidth: true }
    }
    ActionButton { name: "OkButton"; text: "#ok"; Layout.topMargin: Theme.gapSmall }
}
