import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*actorOption" answer: an appearance of one of the book's characters, shown on the character.
Panel {
    VBox {
        width: parent.width
        spacing: Theme.gapSmall

        Heading { text: "#actorOptionTitle" }
        Caption { text: "#optionActor"; centered: false }
        Select { name: "ActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        OptionPicked { caption: "#optionAppearance" }
        CharacterPreviewBox {}
        OptionSwitch { toggleName: "AdToggle"; text: "#optionAd" }
    }
}
