import QtQuick
import Taleon.Scene
import Taleon.Kit

// The left side of the chapter editor, 280 pixels across on a 1600-pixel screen, below the toolbar: one list at a
// time, and the close icon back to the navigation.
Node {
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(0, 1)
    pivot: Qt.point(0, 0.5)
    // Left 25 units, 700 across; bottom 25 and top 285, as the code page beside it.
    sizeDelta: Qt.point(700, -310)
    anchoredPosition: Qt.point(25, -130)
    blocksInput: true

    Plate { anchors.fill: parent; tone: "glass"; radius: Theme.radiusSmall }
    NavigateList { name: "NavigatePanel"; anchors { fill: parent; margins: Theme.gapSmall } }
    ValidateList { name: "ValidatePanel"; anchors { fill: parent; margins: Theme.gapSmall } }
    VariableList { name: "VariablePanel"; anchors { fill: parent; margins: Theme.gapSmall } }
    TestVariablesList { name: "TestVariablesPanel"; anchors { fill: parent; margins: Theme.gapSmall } }
    IconButton {
        name: "CloseIcon"
        glyph: "close"
        size: 80
        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall / 2 }
    }
}
