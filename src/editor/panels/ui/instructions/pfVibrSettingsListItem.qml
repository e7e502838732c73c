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

        Strong { name: "CountItemText"; text: "#0"; Layout.preferredWidth: 70 }
        TextField { name: "DelayInput"; implicitWidth: 160; placeholder: "#vibrDelay"; Attach { type: "TextInput" } }
        TextField { name: "VibrationInput"; implicitWidth: 160; placeholder: "#vibrVibration"; Attach { type: "TextInput" } }
        IconButton { name: "AddButton"; glyph: "plus"; size: 84; tone: "ink" }
        IconButton { name: "DelButton"; glyph: "minus"; size: 84; tone: "ink" }
    }
}
