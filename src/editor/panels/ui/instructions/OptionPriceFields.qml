import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Free or paid: the free switch, and the price and product of a paid answer. The switch starts on, so that filling
// a free answer changes nothing.
VBox {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    OptionSwitch { toggleName: "FreeToggle"; text: "#optionFree"; on: true }
    Caption { name: "PriceText"; translated: true; text: "#optionPrice"; centered: false }
    NumberInput { inputName: "PriceInput" }
    Caption { name: "ProductText"; translated: true; text: "#optionProduct"; centered: false }
    TextField { name: "ProductInput"; Attach { type: "TextInput" } }
}
