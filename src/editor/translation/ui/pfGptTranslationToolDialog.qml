import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The machine-translation tool: its folder and whether node and ts-node start, then the runs of this editor.
DialogFrame {
    title: "#gptToolTitle"
    glyph: "sparkle"
    closeName: "CloseButton"
    submitName: "SaveSettingsButton"
    keyControls: "AiTranslatorPathInput SelectFolderButton SaveSettingsButton ProcessesContent CleanButton"
    frameWidth: 2400

    SectionHeader { title: "#gptToolSettings" }
    Caption { text: "#gptToolPath"; centered: false }
    RowLayout {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        TextField { name: "AiTranslatorPathInput"; placeholder: "#gptToolPathPlaceholder"; Layout.fillWidth: true }
        IconButton { name: "SelectFolderButton"; glyph: "library"; size: 90 }
        ActionButton { name: "SaveSettingsButton"; text: "#gptToolSave"; compact: true }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Body { text: "node"; centered: false; Layout.fillWidth: false }
        Node {
            implicitWidth: 64; implicitHeight: 64
            Spinner { name: "NodeStateLoad"; size: 56; anchors.centerIn: parent }
            Glyph { name: "NodeStateYes"; active: false; glyph: "check"; color: Theme.gold; size: 56; anchors.centerIn: parent }
            Glyph { name: "NodeStateNot"; active: false; glyph: "close"; color: Theme.danger; size: 56; anchors.centerIn: parent }
        }
        Body { name: "NodeStateText"; centered: false; Layout.fillWidth: false }
        Body { text: "ts-node"; centered: false; Layout.fillWidth: false; Layout.leftMargin: Theme.gapLarge }
        Node {
            implicitWidth: 64; implicitHeight: 64
            Spinner { name: "TsNodeStateLoad"; size: 56; anchors.centerIn: parent }
            Glyph { name: "TsNodeStateYes"; active: false; glyph: "check"; color: Theme.gold; size: 56; anchors.centerIn: parent }
            Glyph { name: "TsNodeStateNot"; active: false; glyph: "close"; color: Theme.danger; size: 56; anchors.centerIn: parent }
        }
        Body { name: "TsNodeStateText"; centered: false; Layout.fillWidth: false }
        Spacer {}
    }
    SectionHeader { title: "#gptToolRuns" }
    Node {
        name: "ProcessesContent"
        Layout.fillWidth: true
        implicitHeight: Math.max(list.implicitHeight, 120)

        ScrollList { id: list; width: parent.width; contentName: "Viewport"; listName: "Content"; maxHeight: 620; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "CleanButton"; text: "#gptToolClean"; tone: "ink"; glyph: "trash"; Layout.topMargin: Theme.gapSmall }
}
