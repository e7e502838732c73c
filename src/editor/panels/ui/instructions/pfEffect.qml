import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*effect" row: one of the catalogue's effects.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#effectTitle" }
        Select { name: "EffectDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    }
}
