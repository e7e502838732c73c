import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A field to type in: one line, or a wrapping area of `lines`.
InputField {
    id: root

    property int lines: 1

    implicitWidth: 400
    implicitHeight: Theme.buttonHeight + (lines - 1) * 50
    padding: Theme.gap
    color: Theme.text
    placeholderColor: Theme.alpha(Theme.textMuted, 0.8)
    font.family: Theme.sans
    font.pixelSize: Theme.fontBody
    wrapMode: lines > 1 ? TextInput.Wrap : TextInput.NoWrap
    verticalAlignment: lines > 1 ? TextInput.AlignTop : TextInput.AlignVCenter
    input.selectionColor: Theme.gold
    input.selectedTextColor: Theme.textDark
    Layout.fillWidth: true

    CardPlate { sunken: true; edgeColor: root.editing ? Theme.gold : Theme.outline }
}
