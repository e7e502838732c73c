import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*option" answer: its text, when it shows, once or not, and its kind with that kind's values. The panel hides
// the kinds' groups at once, and shows that of the answer's kind once the book's characters are in.
Panel {
    // Taller than the right panel with a condition: it scrolls.
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#textOptionTitle" }
        Caption { text: "#textOptionText"; centered: false }
        TextField { name: "TitleInput"; lines: 2; Attach { type: "TextInput" } }
        Caption { text: "#textOptionShow"; centered: false }
        TextField { name: "ShowInput"; Attach { type: "TextInput" } }
        HBox {
            Body { text: "#optionOnce"; centered: false; Layout.fillWidth: true }
            Switch { name: "OnceToggle" }
        }
        Caption { text: "#textOptionKind"; centered: false }
        Select { name: "ChoiceTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        VBox {
            name: "PriceTypeContainer"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#optionPrice"; centered: false }
            NumberInput { inputName: "PriceInput" }
            Caption { text: "#optionProduct"; centered: false }
            TextField { name: "ProductInput"; Attach { type: "TextInput" } }
        }
        VBox {
            name: "PropTypeContainer"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#textOptionProperty"; centered: false }
            Select { name: "PropDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#textOptionCompare"; centered: false }
            Select { name: "PropLogicDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#textOptionValue"; centered: false }
            NumberInput { inputName: "PropValueInput" }
        }
        VBox {
            name: "RelationTypeContainer"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#optionActor"; centered: false }
            Select { name: "RelationDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#textOptionCompare"; centered: false }
            Select { name: "RelationLogicDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#textOptionLevel"; centered: false }
            NumberInput { inputName: "RelationValueInput" }
            Caption { text: "#textOptionRelationType"; centered: false }
            Select { name: "RelationTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        }
    }
}
