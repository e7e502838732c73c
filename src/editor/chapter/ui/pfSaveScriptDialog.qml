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
    Node {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight

        ScrollList { id: list; name: "ValidateScroller"; width: parent.width; contentName: "ValidateScrollContent"; listName: "Content"; maxHeight: 700; spacing: Theme.gapSmall / 2 }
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
