import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The character's pictures: camera, size and offset, and which layer groups to draw.
DialogFrame {
    title: "#exportPngTitle"
    glyph: "download"
    closeName: "CloseButton"
    submitName: "ExportButton"
    keyControls: "CameraFieldView SizeInput OffsetInput CharacterToggle AppearanceToggle EmotionToggle HairToggle ClothesToggle ExportButton"
    frameWidth: 1400

    Caption { text: "#exportPngFieldView"; centered: false }
    TextField { name: "CameraFieldView"; placeholder: "1"; input.inputMethodHints: Qt.ImhDigitsOnly; Attach { type: "TextInput"; property bool asNumeric: true; property real minValue: 0; property real maxValue: 179 } }
    Caption { text: "#exportPngSize"; centered: false }
    TextField { name: "SizeInput"; placeholder: "1340"; input.inputMethodHints: Qt.ImhDigitsOnly; Attach { type: "TextInput"; property bool asNumeric: true; property real minValue: 1; property real maxValue: 8192 } }
    Caption { text: "#exportPngOffset"; centered: false }
    TextField { name: "OffsetInput"; placeholder: "400"; Attach { type: "TextInput"; property bool asNumeric: true; property real minValue: -8192; property real maxValue: 8192 } }
    CheckBox { name: "CharacterToggle"; text: "#exportPngCharacter" }
    CheckBox { name: "AppearanceToggle"; text: "#exportPngAppearance" }
    CheckBox { name: "EmotionToggle"; text: "#exportPngEmotion" }
    CheckBox { name: "HairToggle"; text: "#exportPngHair" }
    CheckBox { name: "ClothesToggle"; text: "#exportPngClothes" }
    ActionButton { name: "ExportButton"; text: "#exportPngExport"; Layout.topMargin: Theme.gapSmall }
}
