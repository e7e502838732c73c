import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The variables that the book's chapters set, with a search; a double click puts one at the caret.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { text: "#variablesTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        TextField { name: "SearchInput"; placeholder: "#variablesSearch"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        ScrollList { name: "VariableScroller"; listName: "VariableContent"; spacing: Theme.gapSmall / 2; maxHeight: 100000; Layout.fillHeight: true }
    }
}
