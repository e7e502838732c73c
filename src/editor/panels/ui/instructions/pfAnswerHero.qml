import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*heroOption" answer: one of the hero's heads, shown on the hero.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#heroOptionTitle" }
        OptionPicked { caption: "#optionHead" }
        CharacterPreviewBox { boxHeight: 800; figureShift: 200 }
    }
}
