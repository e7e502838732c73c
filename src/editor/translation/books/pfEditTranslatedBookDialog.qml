import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A new translated book: its own texts, the original, the language, the folder of translated chapters and its users.
DialogFrame {
    title: "#translatedBookCreate"
    glyph: "globe"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "TitleInput DescriptionInput FolderInput OriginalBookDropdown LanguageDropdown UsersContent SaveButton"
    frameWidth: 1800

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Caption { text: "#translatedBookTitle"; centered: false }
            TextField {
                id: titleInput

                property color tint: "#ffffff"

                name: "TitleInput"
                placeholder: "#translatedBookTitle"
                Layout.fillWidth: true

                // The tint over the field, as its background shows a check that failed.
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: titleInput.tint
                    opacity: Qt.colorEqual(titleInput.tint, "#ffffff") ? 0 : 0.3
                }
            }
            Caption { text: "#translatedBookSummary"; centered: false }
            TextField { name: "DescriptionInput"; lines: 3; placeholder: "#translatedBookSummary"; Layout.fillWidth: true }
            Caption { text: "#translatedBookFolder"; centered: false }
            TextField {
                id: folderInput

                property color tint: "#ffffff"

                name: "FolderInput"
                placeholder: "#translatedBookFolderPlaceholder"
                Layout.fillWidth: true

                // The tint over the field, as its background shows a check that failed.
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: folderInput.tint
                    opacity: Qt.colorEqual(folderInput.tint, "#ffffff") ? 0 : 0.3
                }
            }
            // Takes the height that the taller column gives the row.
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Caption { text: "#translatedBookOriginal"; centered: false }
            Select { name: "OriginalBookDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#translatedBookLanguage"; centered: false }
            Select { name: "LanguageDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#translatedBookUsers"; centered: false }
            ScrollList { listName: "UsersContent"; maxHeight: 360; spacing: 0 }
        }
    }
    ActionButton { name: "SaveButton"; text: "#translatedBookSave"; Layout.topMargin: Theme.gapSmall }
}
