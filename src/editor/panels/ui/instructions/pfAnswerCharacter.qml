import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*characterOption" answer: a whole look for one of the book's characters, shown on the character, and what
// it costs. The buttons pick or reset the appearance and the clothes, or a custom character's look.
Panel {
    // Taller than the right panel once it is paid: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#characterOptionTitle" }
        Caption { text: "#optionActor"; centered: false }
        Select { name: "ActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        // The look's name at the panel's left edge, as the other answers put their picked names.
        Strong {
            name: "TextPreview"
            centered: false
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.alignment: Qt.AlignLeft
            Layout.fillWidth: true
            Layout.maximumWidth: 100000
        }
        CharacterPreviewBox {}
        HBox {
            name: "FirstButtonContainer"
            spacing: Theme.gapSmall

            Body { text: "#optionAppearance"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ChangeAppearanceButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "RezeroAppearanceButton"; text: "#optionReset"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        HBox {
            name: "SecondButtonContainer"
            spacing: Theme.gapSmall

            Body { text: "#optionClothes"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ChangeClothesButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "RezeroClothesButton"; text: "#optionReset"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        HBox {
            name: "ThirdButtonContainer"
            spacing: Theme.gapSmall

            Body { text: "#optionCustomLook"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ChangeCustomButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "RezeroCustomButton"; text: "#optionReset"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        OptionPriceFields {}
        OptionSwitch { toggleName: "AdToggle"; text: "#optionAd" }
        OptionTextFields {}
    }
}
