import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*clothes", "*appearance", "*heroClothes" and "*heroAppearance" rows: the preset an actor wears from now on,
// shown on the actor, or off.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        HBox {
            spacing: Theme.gapSmall

            Glyph { name: "ClothesIcon"; glyph: "hanger"; color: Theme.gold }
            Glyph { name: "AppearanceIcon"; glyph: "profile"; color: Theme.gold }
            Heading { text: "#lookTitle"; Layout.fillWidth: true }
        }
        Caption { name: "HeroTitle"; translated: true; text: "#optionActor"; centered: false }
        Select { name: "HeroDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        OptionPicked { caption: "#lookPreset" }
        ActionButton { name: "OffButton"; text: "#lookOff"; tone: "ink"; compact: true; Layout.fillWidth: false }
        CharacterPreviewBox {}
    }
}
