import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The chapter's play-test values: variables, characteristics and relations, each picked from its drop-down, then
// saved, or copied for another chapter.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { text: "#testVariablesTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        ScrollList {
            name: "TestVariablesScroller"
            spacing: Theme.gapSmall
            maxHeight: 100000
            Layout.fillHeight: true

            TestVariablesSection { title: "#testVariablesVariables"; prefix: "Vars"; Layout.fillWidth: true }
            TestVariablesSection { title: "#testVariablesCharacteristics"; prefix: "Characteristics"; Layout.fillWidth: true }
            TestVariablesSection { title: "#testVariablesRelations"; prefix: "Relations"; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            ActionButton { name: "SaveTestVariables"; text: "#testVariablesSave"; glyph: "download"; compact: true; Layout.fillWidth: true }
            IconButton { name: "CopyTestVariables"; glyph: "copy"; size: 90 }
            IconButton { name: "PasteTestVariables"; glyph: "swap"; size: 90 }
        }
    }
}
