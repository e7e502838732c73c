import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Before a save: the findings of the script's check, the save's description and, for those who may, publishing for
// an engine version.
DialogFrame {
    title: "#saveScriptTitle"
    glyph: "download"
    closeName: "CloseButton"
    frameWidth: 2200

    // The findings' title stands only over findings.
    Caption { name: "FindingsTitle"; text: "#saveScriptFindings"; centered: false; Layout.fillWidth: true }
    // Code makes only the rows near the view, and places them; the list grows with them up to its greatest height.
    ScrollView {
        id: findings
        name: "ValidateScroller"
        Layout.fillWidth: true
        implicitHeight: Math.min(findings.content.height, 700)
        data: [
            Attach { type: "RecyclingList"; property real preparedViewports: 1 },
            ScrollGrip { flickable: findings.flickable }
        ]
    }
    Caption { text: "#saveScriptDescription"; centered: false; Layout.fillWidth: true }
    TextField { name: "DescriptionInput"; lines: 3; placeholder: "#saveScriptDescription"; Attach { type: "TextInput" } }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        // The label goes with the switch: both are hidden from those who may not publish.
        Switch {
            name: "PublishToggle"
            checked: false
            Layout.rightMargin: publishLabel.implicitWidth + Theme.gap

            Body { id: publishLabel; text: "#saveScriptPublish"; centered: false; anchors { left: parent.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } }
        }
        Select {
            name: "EngineVersionDropdown"; Layout.fillWidth: true; opacity: interactable ? 1 : Theme.disabledOpacity
            Attach { type: "Dropdown" }
        }
    }
    ActionButton { name: "SaveButton"; text: "#saveScriptSave"; Layout.topMargin: Theme.gapSmall }
}
