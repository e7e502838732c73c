import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*actorOption" answer: an appearance of one of the book's characters, shown on the character.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#actorOptionTitle" }
        Caption { text: "#optionActor"; centered: false }
        Select { name: "ActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        OptionPicked { caption: "#optionAppearance" }
        CharacterPreviewBox {}
        OptionSwitch { toggleName: "AdToggle"; text: "#optionAd" }
    }
}
