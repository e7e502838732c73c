import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*itemOption" answer: the item offered, its picture, and what it costs.
Panel {
    // Taller than the right panel once it is paid: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#itemOptionTitle" }
        OptionPicked { caption: "#optionItem" }
        Node {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 2 / 3
            clip: true

            Picture { name: "ImagePreview"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
        OptionSwitch { toggleName: "AdToggle"; text: "#optionAd" }
    }
}
