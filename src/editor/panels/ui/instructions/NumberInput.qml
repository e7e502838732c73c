import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A whole number with a step down and up; `inputName` names its NumericInput, and hiding that hides the whole
// row. It holds any value a row may hold.
RowLayout {
    id: root

    property string inputName

    spacing: Theme.gapSmall
    visible: input.active
    Layout.fillWidth: true

    IconButton { id: down; name: root.inputName + "Down"; glyph: "minus"; size: 84; tone: "ink" }
    TextField { id: field; name: root.inputName + "Field"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
    IconButton { id: up; name: root.inputName + "Up"; glyph: "plus"; size: 84; tone: "ink" }
    Node {
        id: input
        name: root.inputName
        width: 1; height: 1
        Attach { type: "NumericInput"; property Item text: field; property Item upButton: up; property Item downButton: down }
    }
}
