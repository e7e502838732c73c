import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One finding of a script check: the icon of its kind, then its line and text. A tap on it may take the caret there. The
// text wraps and the row grows with it; a text cut short is shown whole below the row while the pointer is over it. A
// list rings the finding that its keys stand on.
Node {
    id: root

    property bool marked: false
    // A list that places its rows itself keeps them apart by this.
    property bool spacedBelow: false

    implicitHeight: Math.max(90, rowText.implicitHeight + 2 * Theme.gapSmall)
    Layout.fillWidth: true
    Layout.bottomMargin: spacedBelow ? Theme.gapSmall / 2 : 0

    TapArea {
        name: "RowButton"
        anchors.fill: parent
        Attach { type: "ToolHint" }

        CardPlate { id: plate; anchors.fill: parent; z: -1 }
        FocusRing { visible: root.marked; spread: 0; radius: plate.radius; z: 1 }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            Glyph { name: "ErrorIcon"; glyph: "close"; color: Theme.danger; size: 48; weight: 2 }
            Glyph { name: "WarningIcon"; glyph: "warning"; color: Theme.gold; size: 48; weight: 2 }
            Glyph { name: "InfoIcon"; glyph: "info"; color: Theme.sky; size: 48; weight: 2 }
            Body { id: rowText; name: "Text"; centered: false; wrapMode: Text.Wrap; Layout.fillWidth: true }
        }
    }
}
