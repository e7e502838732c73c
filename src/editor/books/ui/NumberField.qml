import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A whole number with a step down and a step up.
RowNode {
    id: root

    property int startValue: 0
    property int minValue: 0
    property int maxValue: 999

    spacing: Theme.gapSmall
    Layout.fillWidth: true

    IconButton { id: down; name: root.name + "Down"; glyph: "minus"; size: Theme.touch; tone: "ink" }
    TextField { id: field; name: root.name + "Value"; Layout.fillWidth: true; Layout.preferredWidth: 200; Layout.minimumWidth: 140; input.inputMethodHints: Qt.ImhDigitsOnly; opacity: interactable ? 1 : Theme.disabledOpacity }
    IconButton { id: up; name: root.name + "Up"; glyph: "plus"; size: Theme.touch; tone: "ink" }

    Attach {
        type: "NumericInput"
        property Item text: field; property Item upButton: up; property Item downButton: down
        property int startValue: root.startValue; property int minValue: root.minValue
        property int maxValue: root.maxValue
    }
}
