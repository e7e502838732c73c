import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The shift and scale of the worn item of the chosen tab.
Node {
    anchors { right: parent.right; top: parent.top }
    width: 900
    height: 940
    blocksInput: true

    CardPlate { highlighted: true }
    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            Heading { text: "#chPosition"; Layout.fillWidth: true }
            IconButton { name: "CloseButton"; glyph: "close"; size: 84 }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#chPosX"; centered: false; Layout.preferredWidth: 220 }
            IconButton { id: lPosXInputDown; name: "PosXInputDown"; glyph: "minus"; size: 84; tone: "ink" }
            TextField { id: lPosXInputField; name: "PosXInputField"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
            IconButton { id: lPosXInputUp; name: "PosXInputUp"; glyph: "plus"; size: 84; tone: "ink" }
            Node {
                name: "PosXInput"; width: 1; height: 1
                Attach {
                    type: "NumericInput"
                    property Item text: lPosXInputField; property Item upButton: lPosXInputUp; property Item downButton: lPosXInputDown
                    property int minValue: -200; property int maxValue: 200
                }
            }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#chPosY"; centered: false; Layout.preferredWidth: 220 }
            IconButton { id: lPosYInputDown; name: "PosYInputDown"; glyph: "minus"; size: 84; tone: "ink" }
            TextField { id: lPosYInputField; name: "PosYInputField"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
            IconButton { id: lPosYInputUp; name: "PosYInputUp"; glyph: "plus"; size: 84; tone: "ink" }
            Node {
                name: "PosYInput"; width: 1; height: 1
                Attach {
                    type: "NumericInput"
                    property Item text: lPosYInputField; property Item upButton: lPosYInputUp; property Item downButton: lPosYInputDown
                    property int minValue: -200; property int maxValue: 200
                }
            }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#chScaleX"; centered: false; Layout.preferredWidth: 220 }
            IconButton { id: lScaleXInputDown; name: "ScaleXInputDown"; glyph: "minus"; size: 84; tone: "ink" }
            TextField { id: lScaleXInputField; name: "ScaleXInputField"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
            IconButton { id: lScaleXInputUp; name: "ScaleXInputUp"; glyph: "plus"; size: 84; tone: "ink" }
            Node {
                name: "ScaleXInput"; width: 1; height: 1
                Attach {
                    type: "NumericInput"
                    property Item text: lScaleXInputField; property Item upButton: lScaleXInputUp; property Item downButton: lScaleXInputDown
                    property int minValue: -200; property int maxValue: 200
                }
            }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#chScaleY"; centered: false; Layout.preferredWidth: 220 }
            IconButton { id: lScaleYInputDown; name: "ScaleYInputDown"; glyph: "minus"; size: 84; tone: "ink" }
            TextField { id: lScaleYInputField; name: "ScaleYInputField"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
            IconButton { id: lScaleYInputUp; name: "ScaleYInputUp"; glyph: "plus"; size: 84; tone: "ink" }
            Node {
                name: "ScaleYInput"; width: 1; height: 1
                Attach {
                    type: "NumericInput"
                    property Item text: lScaleYInputField; property Item upButton: lScaleYInputUp; property Item downButton: lScaleYInputDown
                    property int minValue: -200; property int maxValue: 200
                }
            }
        }
        ActionButton { name: "ResetButton"; text: "#chReset"; tone: "ink"; compact: true }
    }
}
