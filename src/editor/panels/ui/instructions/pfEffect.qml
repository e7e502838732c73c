import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*effect" row: one of the catalogue's effects.
Panel {
    VBox {
        width: parent.width
        spacing: Theme.gapSmall

        Heading { text: "#effectTitle" }
        Select { name: "EffectDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    }
}
