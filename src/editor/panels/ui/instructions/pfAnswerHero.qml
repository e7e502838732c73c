import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*heroOption" answer: one of the hero's heads, shown on the hero.
Panel {
    VBox {
        width: parent.width
        spacing: Theme.gapSmall

        Heading { text: "#heroOptionTitle" }
        OptionPicked { caption: "#optionHead" }
        CharacterPreviewBox { boxHeight: 800; figureShift: 200 }
    }
}
