import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The avatar frame of the story, with the character placed in it, and the three numbers of its placement.
Panel {
    blocksInput: true

    Node {
        anchors.centerIn: parent
        width: 1900
        height: 1100
        blocksInput: true

        CardPlate { highlighted: true }
        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            Heading { text: "#chAvatarTitle"; Layout.fillWidth: true }
            IconButton { name: "CloseButton"; glyph: "close" }
        }
        Node {
            id: stage

            anchors { left: parent.left; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            width: 700
            clip: true

            Plate { radius: Theme.radius; topColor: Theme.well; bottomColor: Theme.ink; edgeWidth: 0 }
            Node {
                name: "pfAvatarPanel"
                anchors.centerIn: parent
                width: 200
                height: 200
                clip: true

                Plate { radius: 0; topColor: Theme.parchmentDark; bottomColor: Theme.parchment; edgeWidth: 0 }
            }
            Item {
                anchors.centerIn: parent
                width: 202; height: 202
                Plate { tone: "clear"; radius: 0; edgeColor: Theme.gold; edgeWidth: 4; topColor: "transparent"; bottomColor: "transparent" }
            }
            Node { name: "MaleActorContainer"; anchors.centerIn: parent; width: 10; height: 10 }
            Node { name: "FemaleActorContainer"; anchors.centerIn: parent; width: 10; height: 10 }
        }
        ColumnLayout {
            anchors { left: stage.right; right: parent.right; top: header.bottom; margins: Theme.gap }
            spacing: Theme.gapSmall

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
                        property int minValue: -1000; property int maxValue: 1000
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
                        property int minValue: -1000; property int maxValue: 1000
                    }
                }
            }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Caption { text: "#chScale"; centered: false; Layout.preferredWidth: 220 }
                IconButton { id: lScaleInputDown; name: "ScaleInputDown"; glyph: "minus"; size: 84; tone: "ink" }
                TextField { id: lScaleInputField; name: "ScaleInputField"; implicitWidth: 200; Layout.fillWidth: true; horizontalAlignment: TextInput.AlignHCenter }
                IconButton { id: lScaleInputUp; name: "ScaleInputUp"; glyph: "plus"; size: 84; tone: "ink" }
                Node {
                    name: "ScaleInput"; width: 1; height: 1
                    Attach {
                        type: "NumericInput"
                        property Item text: lScaleInputField; property Item upButton: lScaleInputUp; property Item downButton: lScaleInputDown
                        property int minValue: -1000; property int maxValue: 1000
                    }
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap

                ActionButton { name: "ResetButton"; text: "#chReset"; tone: "ink"; glyph: "replay" }
                ActionButton { name: "SaveButton"; text: "#chSave"; glyph: "check" }
            }
        }
    }
}
