import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The form of a book's own data, in two columns, with the editors who may work on it.
DialogFrame {
    titleName: "TitleText"
    glyph: "book"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "TitleInput DescriptionInput CoverPrefixInput EndEpisodeBackInput WardrobeBackInput BookKeyInput LanguageDropdown StateDropdown ChaptersPlannedInputValue StartBookToggle OldBookToggle UserContent SaveButton"
    frameWidth: 2300

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Field { text: "#eBookTitle" }
            TextField { name: "TitleInput"; placeholder: "#eBookTitle" }
            Field { text: "#eBookSummary" }
            TextField { name: "DescriptionInput"; lines: 4; placeholder: "#eBookSummary" }
            Field { text: "#eCoverPrefix" }
            TextField {
                id: coverPrefix

                property color tint: "#ffffff"

                name: "CoverPrefixInput"
                opacity: interactable ? 1 : Theme.disabledOpacity

                // The tint over the field, as its background shows a check that failed.
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: coverPrefix.tint
                    opacity: Qt.colorEqual(coverPrefix.tint, "#ffffff") ? 0 : 0.3
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Field { text: "#eEndEpisodeBack" }
                    TextField { name: "EndEpisodeBackInput" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Field { text: "#eWardrobeBack" }
                    TextField { name: "WardrobeBackInput" }
                }
            }
        }
        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Field { text: "#eBookKey" }
            TextField { name: "BookKeyInput"; opacity: interactable ? 1 : Theme.disabledOpacity }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Field { text: "#eLanguage" }
                    Select { name: "LanguageDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Field { text: "#eBookState" }
                    Select {
                        name: "StateDropdown"; Layout.fillWidth: true; opacity: interactable ? 1 : Theme.disabledOpacity
                        Attach { type: "Dropdown" }
                    }
                }
            }
            Field { text: "#eChaptersPlanned" }
            NumberField { name: "ChaptersPlannedInput" }
            RowLayout {
                spacing: Theme.gap
                Layout.topMargin: Theme.gapSmall

                Switch { name: "StartBookToggle" }
                Body { text: "#eStartBook"; centered: false }
                Switch { name: "OldBookToggle"; Layout.leftMargin: Theme.gap }
                Body { text: "#eOldBook"; centered: false }
            }
            Field { text: "#eBookUsers" }
            ScrollList { listName: "UserContent"; maxHeight: 420; spacing: 0 }
        }
    }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall; opacity: interactable ? 1 : Theme.disabledOpacity }
}
