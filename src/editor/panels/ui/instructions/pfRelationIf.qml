import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*relationIf" row: the character, or the pair, whose relation branch is shown, and which branch.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#relationIfTitle" }
        Caption { text: "#relationIfActor1"; centered: false }
        Select { name: "ActorDropdown1"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        HBox {
            Body { text: "#relationIfSecondActor"; centered: false; Layout.fillWidth: true }
            Switch { name: "SecondActorToggle" }
        }
        Caption { name: "ActorText2"; text: "#relationIfActor2"; centered: false }
        Select { name: "ActorDropdown2"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        Caption { text: "#relationIfBranch"; centered: false }
        Select { name: "BranchDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    }
}
