import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The diamond wheel of one language on the left, with the weight of the chosen currency slot below it; on the right the
// language, and the chosen slot's prizes with the form of the selected one.
DialogFrame {
    title: "#fortuneWardrobeTitle"
    glyph: "wheel"
    closeName: "CloseButton"
    // Tab walks the wheel's slots, the language, the chosen slot's prizes with their form, and Save; Return in a field
    // saves.
    submitName: "SaveButton"
    keyControls: "WardrobeSlot0 WardrobeSlot1 WardrobeSlot2 WardrobeSlot3 WardrobeSlot4 WardrobeSlot5 WardrobeSlot6 WardrobeSlot7 LangDropdown ActiveView SaveButton"
    frameWidth: 3500

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: false

            Node {
                Layout.preferredWidth: 1120
                Layout.preferredHeight: 1120

                Glow { anchors.centerIn: parent; width: 1500; color: Theme.rose; strength: 0.5 }
                Node {
                    name: "DmdWheeItemContainer"
                    anchors.centerIn: parent
                    width: 960
                    height: 960

                    Picture { z: -1; anchors.fill: parent; source: "txDmdWheelFace"; rotation: 22.5 }
                }
                Picture { anchors.centerIn: parent; width: 1120; height: 1120; source: "txWheelRim" }
                Emblem { anchors.centerIn: parent; emblem: "diamond"; size: 130 }
                Node {
                    name: "WheelArrow"
                    anchorMin: Qt.point(0.5, 0.5)
                    anchorMax: Qt.point(0.5, 0.5)
                    pivot: Qt.point(0.5, 0.5)
                    sizeDelta: Qt.point(150, 150)
                    anchoredPosition: Qt.point(0, 377)

                    Picture { anchors.centerIn: parent; source: "txWheelArrow" }
                }
            }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumHeight: Theme.touch

                Caption { name: "DefaultWeightText"; active: false; text: "#fortuneWardrobeSlotWeight"; centered: false; Layout.fillWidth: false }
                Strong { name: "DefaultWeightValue"; active: false; centered: false; Layout.fillWidth: false }
            }
        }
        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Caption { text: "#fortuneWardrobeLanguage"; centered: false }
            Select { name: "LangDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            ColumnNode {
                name: "ActiveView"
                Layout.fillWidth: true
                spacing: Theme.gapSmall / 2

                Body { text: "#fortuneWardrobeHint"; centered: false; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
                ActionButton { name: "NewButton"; text: "#fortuneWardrobeNew"; glyph: "plus"; compact: true; Layout.alignment: Qt.AlignLeft }
                ColumnNode {
                    name: "AddContent"
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall / 2

                    SectionHeader { title: "#fortuneWardrobePrizes"; Layout.topMargin: Theme.gapSmall }
                    Node {
                        Layout.fillWidth: true
                        implicitHeight: prizeList.implicitHeight

                        // The padding keeps the ring of a prize row, which fills the list, inside the list that clips it.
                        ScrollList { id: prizeList; name: "PrizeList"; width: parent.width; contentName: "ContentScroll"; listName: "ContentItems"; maxHeight: 380; spacing: Theme.gapSmall / 2; padding: Theme.gapSmall }
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1

                            Caption { text: "#fortuneWardrobeBook"; centered: false }
                            Select { name: "BookDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
                        }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1

                            Caption { text: "#fortuneWardrobeActor"; centered: false }
                            Select { name: "ActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
                        }
                    }
                    Caption { text: "#fortuneWardrobeAppearances"; centered: false }
                    TextField { name: "AppearancesInput"; placeholder: "Rose, Braid"; Layout.fillWidth: true }
                    Caption { text: "#fortuneWardrobeClothes"; centered: false }
                    TextField { name: "ClothesInput"; placeholder: "Starlight"; Layout.fillWidth: true }
                    Caption { text: "#fortuneWardrobePrerender"; centered: false }
                    RowLayout {
                        Layout.fillWidth: true

                        TextField { name: "PrerenderSearchInput"; placeholder: "#fortuneWardrobePrerender"; Layout.fillWidth: true }
                        IconButton { name: "SearchButton"; glyph: "library"; size: 110 }
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop

                            Caption { text: "#fortuneWardrobeStart"; centered: false }
                            TextField { name: "StartTimeInput"; placeholder: "#fortuneWardrobeFromAlways"; Layout.fillWidth: true }
                        }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop

                            Caption { text: "#fortuneWardrobeEnd"; centered: false }
                            TextField { name: "EndTimeInput"; placeholder: "#fortuneWardrobeNoEnd"; Layout.fillWidth: true }
                        }
                        ColumnLayout {
                            spacing: 0
                            Layout.preferredWidth: 500
                            Layout.fillWidth: false
                            Layout.alignment: Qt.AlignTop

                            Caption { text: "#fortuneWardrobeWeight"; centered: false }
                            TextField { name: "WeightInput"; placeholder: "10"; Layout.fillWidth: true }
                        }
                    }
                    // Under the line of the times, not inside its first column: Tab goes along the line before it
                    // reaches the tick, and the tick stays in its place while it hides the start's field.
                    CheckBox { name: "CurrentTimeToggle"; text: "#fortuneWardrobeCurrentTime" }
                    ActionButton { name: "ClearButton"; text: "#fortuneWardrobeClear"; glyph: "trash"; tone: "danger"; compact: true; Layout.alignment: Qt.AlignLeft }
                }
            }
            ColumnNode {
                name: "InActiveView"
                Layout.fillWidth: true

                Body { text: "#fortuneWardrobeNoBooks"; centered: false; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
            }
        }
    }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}
