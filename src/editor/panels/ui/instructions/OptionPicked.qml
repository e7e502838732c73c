import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The picked id of an answer panel under its caption, and the button that opens the picker.
HBox {
    id: root

    property string caption

    spacing: Theme.gapSmall
    Layout.fillWidth: true

    VBox {
        spacing: 0
        Layout.fillWidth: true

        Caption { text: root.caption; centered: false; visible: root.caption !== "" }
        // At the caption's left edge, not in the middle of the room beside the button.
        Strong {
            name: "TextPreview"
            centered: false
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.alignment: Qt.AlignLeft
            Layout.fillWidth: true
            Layout.maximumWidth: 100000
        }
    }
    ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
}
