import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*accessoriesOption" answer: an accessory of the hero of one type, shown on the hero, and what it costs.
Panel {
    // Taller than the right panel once it is paid: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#accessoriesOptionTitle" }
        Caption { text: "#optionAccessoryType"; centered: false }
        Select { name: "AccessoriesType"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        OptionPicked { caption: "#optionAccessory" }
        CharacterPreviewBox {}
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
        OptionTextFields {}
    }
}
