import QtQuick
import Taleon.Scene

// Editable text without a background.
Node {
    id: root

    property alias text: input.text
    property string placeholder
    property color placeholderColor: "gray"
    property real padding
    property alias color: input.color
    property alias font: input.font
    property alias echoMode: input.echoMode
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property alias verticalAlignment: input.verticalAlignment
    property alias wrapMode: input.wrapMode
    readonly property alias input: input
    readonly property bool editing: input.activeFocus

    signal accepted
    signal editingFinished

    implicitHeight: input.implicitHeight

    TextInput {
        id: input

        anchors.fill: parent
        z: 1
        padding: root.padding
        clip: true
        readOnly: !root.interactable
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        font.family: "Inter"
        font.pixelSize: 42
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()

        Text {
            anchors.fill: parent
            padding: root.padding
            visible: input.displayText === ""
            text: Texts.translate(root.placeholder, Texts.revision)
            textFormat: Text.PlainText
            color: root.placeholderColor
            font: input.font
            wrapMode: input.wrapMode
            elide: Text.ElideRight
            horizontalAlignment: input.horizontalAlignment
            verticalAlignment: input.verticalAlignment
        }
    }
    blocksInput: true
    Attach { type: "InputField" }
}
