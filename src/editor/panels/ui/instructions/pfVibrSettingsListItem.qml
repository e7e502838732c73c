import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One pair of a vibration pattern: its number, the pause and the vibration, and a button to add or drop a pair.
Node {
    width: parent ? parent.width : 600
    implicitHeight: Theme.buttonHeight

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        // One width for every number, so that the fields of all the pairs line up.
        Strong {
            name: "CountItemText"
            text: "#0"
            horizontalAlignment: Text.AlignLeft
            Layout.preferredWidth: 130
            Layout.minimumWidth: 130
            Layout.maximumWidth: 130
        }
        TextField { name: "DelayInput"; implicitWidth: 160; placeholder: "#vibrDelay"; Attach { type: "TextInput" } }
        TextField { name: "VibrationInput"; implicitWidth: 160; placeholder: "#vibrVibration"; Attach { type: "TextInput" } }
        IconButton { name: "AddButton"; glyph: "plus"; size: 84; tone: "ink" }
        IconButton { name: "DelButton"; glyph: "minus"; size: 84; tone: "ink" }
    }
}
