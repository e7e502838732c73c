import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A wrapping field to type in whose sprite tags are drawn as their pictures.
SpriteInputField {
    id: root

    property int lines: 3

    implicitWidth: 400
    implicitHeight: Theme.buttonHeight + (lines - 1) * 50
    padding: Theme.gap
    color: Theme.text
    placeholderColor: Theme.alpha(Theme.textMuted, 0.8)
    font.family: Theme.sans
    font.pixelSize: Theme.fontBody
    input.selectionColor: Theme.gold
    input.selectedTextColor: Theme.textDark
    Layout.fillWidth: true

    CardPlate { sunken: true; edgeColor: root.editing ? Theme.gold : Theme.outline }
}
