import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*hairOption" answer: one of the hero's hair presets, shown on the hero, and what it costs.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#hairOptionTitle" }
        OptionPicked { caption: "#optionHair" }
        CharacterPreviewBox { boxHeight: 800; figureShift: 200 }
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
    }
}
