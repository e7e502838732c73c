import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "Settings"; closeName: "CloseButton"; spacing: Theme.gapSmall

    ListRow { glyph: "music"; text: "Music"; Switch { name: "Music"; checked: true } }
    Divider {}
    ListRow { glyph: "globe"; text: "Language"; Select { name: "Language"; options: ["English", "Русский", "Deutsch"] } }
    Divider {}
    ListRow { glyph: "vibration"; text: "Vibration"; Switch { name: "Vibration" } }
    MenuRow { name: "Account"; glyph: "profile"; text: "Account"; Chip { text: "New"; tone: "rose" } }
    ValueSlider { name: "Volume"; value: 0.6 }
    TextField { name: "Code"; placeholder: "Promo code" }
    CheckBox { name: "Terms"; text: "I agree to the terms of service"; checked: true }
    Caption { name: "Hint"; text: "#testGreeting"; textCase: "upper" }
    Caption { text: "#testGreeting" }
    Card {
        name: "Inner"; sunken: true

        Body { name: "Summary"; maxVisibleLines: 2; text: "A card" }
    }
    ActionButton { name: "Save"; text: "Nutzungsbedingungen und Datenschutzerklärung akzeptieren"; glyph: "check" }
}
