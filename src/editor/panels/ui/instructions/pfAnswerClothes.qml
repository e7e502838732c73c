import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*clothesOption" answer: a clothes preset of one of the book's characters, the hero first, shown on the
// character, and what it costs.
Panel {
    // Taller than the right panel once it is paid: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#clothesOptionTitle" }
        Caption { text: "#optionActor"; centered: false }
        Select { name: "HeroDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        OptionPicked { caption: "#optionClothes" }
        CharacterPreviewBox {}
        OptionSwitch { toggleName: "OnceToggle"; text: "#optionOnce" }
        OptionPriceFields {}
        OptionTextFields {}
    }
}
