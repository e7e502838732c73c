import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// An audio row: the sound, a button to choose another, and a todo note.
Panel {
    id: root

    property string title

    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: root.title }
        HBox {
            spacing: Theme.gapSmall

            Glyph { glyph: "music"; size: 56; color: Theme.textMuted }
            Body { name: "SoundText"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        HBox {
            Body { text: "#panelTodo"; centered: false; Layout.fillWidth: true }
            Switch { name: "TodoToggle" }
        }
        TextField { name: "TodoInput"; placeholder: "#panelTodoHint"; Attach { type: "TextInput" } }
    }
}
