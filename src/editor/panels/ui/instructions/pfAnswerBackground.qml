import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*backOption" answer: a background, where it is panned to, and what it costs.
Panel {
    // Taller than the right panel once it is paid: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#backOptionTitle" }
        OptionPicked { caption: "#optionBackground" }
        Node {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            clip: true

            Picture { name: "PreviewContainer"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            Node { name: "AnimPrefabContainer"; anchors.fill: parent }
        }
        Caption { text: "#optionPan"; centered: false }
        NumberInput { inputName: "PanNumericInput" }
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
        OptionSwitch { toggleName: "AdToggle"; text: "#optionAd" }
        OptionTextFields {}
    }
}
