import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The chapter editor's toolbar over the code page: saving, inserts at the caret's row, the checks and tools, the
// play-test and the switches.
Node {
    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0, 1)
    // Below the top bar, as wide as the code page beside the right panel.
    sizeDelta: Qt.point(-1062.5, 110)
    anchoredPosition: Qt.point(25, -165)
    blocksInput: true

    Plate { anchors.fill: parent; tone: "glass"; radius: Theme.radiusSmall }
    // The row takes the toolbar's whole width: the switches keep to its right end, and the buttons share what there is.
    RowNode {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        fillsWidth: true
        spacing: 0

        BarButton { name: "Save"; hint: "#hintSave"; glyph: "download" }
        BarLine { name: "Line1" }
        BarButton { name: "Background"; hint: "#hintBackground"; glyph: "gallery" }
        BarButton { name: "Music"; hint: "#hintMusic"; glyph: "music" }
        BarButton { name: "Ambient"; hint: "#hintAmbient"; glyph: "sound" }
        BarButton { name: "Sound"; hint: "#hintSound"; glyph: "vibration" }
        BarButton { name: "Item"; hint: "#hintItem"; glyph: "hanger" }
        BarButton {
            name: "DropdownOptions"; hint: "#hintDropdownOptions"; glyph: "menu"

            Node {
                name: "ContentContainer"
                anchors { top: parent.bottom; left: parent.left }
                width: 640
                height: answers.implicitHeight + Theme.gapSmall
                active: false
                // It closes when the pointer leaves it.
                Attach { type: "OptionDropdownHiding" }
                // Over the code page, which the window draws in front of the screen.
                Attach { type: "Canvas"; property int order: 1 }

                Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
                ColumnLayout {
                    id: answers

                    // The captions stand as far in from the left edge as the chevrons from the right one.
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall / 2; leftMargin: Theme.gap }
                    spacing: 0

                    MenuRow { name: "AnswerText"; text: "#editorAnswerText"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerItem"; text: "#editorAnswerItem"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerBack"; text: "#editorAnswerBack"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerHair"; text: "#editorAnswerHair"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerClothes"; text: "#editorAnswerClothes"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerHero"; text: "#editorAnswerHero"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerActor"; text: "#editorAnswerActor"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerCharacter"; text: "#editorAnswerCharacter"; Layout.fillWidth: true }
                    MenuRow { name: "AnswerAccessories"; text: "#editorAnswerAccessories"; Layout.fillWidth: true }
                    MenuRow { name: "Choice"; text: "#editorChoice"; Layout.fillWidth: true }
                }
            }
        }
        BarLine { name: "Line3" }
        BarButton { name: "Search"; hint: "#hintSearch"; glyph: "search" }
        BarButton { name: "SpellCheck"; hint: "#hintSpellCheck"; glyph: "check" }
        BarLine { name: "Line4" }
        BarButton { name: "Play"; hint: "#hintPlay"; iconic: true }
        BarButton { name: "PlayLine"; hint: "#hintPlayLine"; glyph: "forward" }
        BarButton { name: "Bundles"; hint: "#hintBundles"; glyph: "copy" }
        BarLine { name: "Line5" }
        BarButton { name: "BugCheck"; hint: "#hintBugCheck"; glyph: "warning" }
        BarButton { name: "Phrases"; hint: "#hintPhrases"; glyph: "chat" }
        BarButton { name: "Statistic"; hint: "#hintStatistic"; glyph: "clock" }
        BarButton { name: "Variable"; hint: "#hintVariable"; glyph: "tasks" }
        BarButton { name: "TestVariables"; hint: "#hintTestVariables"; glyph: "edit" }
        BarButton { name: "Characters"; hint: "#hintCharacters"; glyph: "friends" }
        BarLine { name: "Line6" }
        BarButton { name: "Xliff"; hint: "#hintXliff"; glyph: "globe" }
        BarButton { name: "Fdx"; hint: "#hintFdx"; glyph: "share" }
        BarButton { name: "Import"; hint: "#hintImport"; glyph: "link" }
        BarButton { name: "TranslateLog"; hint: "#hintTranslateLog"; glyph: "info"; active: false }
        Item { Layout.fillWidth: true }
        BarButton {
            name: "Scale"; hint: "#hintScale"; glyph: "plus"

            Glyph { name: "ArrowScale"; anchors { right: parent.right; bottom: parent.bottom; margins: 6 } glyph: "chevronRight"; color: Theme.gold; size: 28 }
            // The scale of the code page: a slider and its value, which may be typed.
            Node {
                name: "ScaleSliderPanel"
                anchors { top: parent.bottom; right: parent.right }
                width: 640
                height: 130
                active: false
                // Over the code page, which the window draws in front of the screen.
                Attach { type: "Canvas"; property int order: 1 }

                Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
                RowLayout {
                    anchors { fill: parent; margins: Theme.gapSmall }
                    spacing: Theme.gapSmall

                    ValueSlider { name: "ScaleSlider"; from: 0.5; to: 2; Layout.fillWidth: true }
                    TextField { name: "ScaleInputField"; Layout.preferredWidth: 170; Attach { type: "TextInput" } }
                }
                Attach { type: "EditorCodePanelScaler" }
            }
        }
        BarButton { name: "VoiceOff"; hint: "#hintVoiceOff"; iconic: true }
        BarButton { name: "NavigatePanelOff"; hint: "#hintNavigatePanelOff"; iconic: true }
        BarButton { name: "RightPanelOff"; hint: "#hintRightPanelOff"; iconic: true }
    }
}
