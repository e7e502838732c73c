import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*hairOption" answer: one of the hero's hair presets, shown on the hero, and what it costs.
Panel {
    VBox {
        width: parent.width
        spacing: Theme.gapSmall

        Heading { text: "#hairOptionTitle" }
        OptionPicked { caption: "#optionHair" }
        CharacterPreviewBox { boxHeight: 800; figureShift: 200 }
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
    }
}
