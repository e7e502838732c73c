import QtQuick
import Taleon.Scene

// Editable text without a background, in which sprite tags are drawn as their pictures. The text that code reads and
// writes keeps the tags; every other tag stays text.
Node {
    id: root

    // The styled text that the component writes; read the text through the component.
    property alias text: input.text
    property string placeholder
    property color placeholderColor: "gray"
    property real padding
    property alias color: input.color
    property alias font: input.font
    property alias horizontalAlignment: input.horizontalAlignment
    property alias verticalAlignment: input.verticalAlignment
    property alias wrapMode: input.wrapMode
    readonly property alias input: input
    readonly property bool editing: input.activeFocus
    readonly property bool spriteTags: true
    readonly property int caretPosition: input.cursorPosition
    // Whether Tab is typed as text; a field whose text needs no tabs leaves Tab and Shift+Tab to walk its form.
    property bool tabsAsText: true

    signal accepted
    signal editingFinished

    implicitHeight: input.implicitHeight

    TextEdit {
        id: input

        anchors.fill: parent
        z: 1
        padding: root.padding
        clip: true
        readOnly: !root.interactable
        selectByMouse: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        verticalAlignment: TextEdit.AlignTop
        font.family: "Inter"
        font.pixelSize: 42
        onEditingFinished: root.editingFinished()
        Keys.onTabPressed: event => event.accepted = !root.tabsAsText
        Keys.onBacktabPressed: event => event.accepted = !root.tabsAsText

        Text {
            anchors.fill: parent
            padding: root.padding
            visible: input.length === 0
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
