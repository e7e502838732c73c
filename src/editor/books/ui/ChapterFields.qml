import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The fields of a chapter's description.
ColumnLayout {
    spacing: Theme.gapSmall / 2
    Layout.fillWidth: true

    Field { text: "#eChapterTitle" }
    TextField { name: "TitleInput"; placeholder: "#eChapterTitle"; opacity: interactable ? 1 : Theme.disabledOpacity }
    Field { text: "#eChapterSummary" }
    TextField { name: "DescriptionInput"; lines: 4; placeholder: "#eChapterSummary"; opacity: interactable ? 1 : Theme.disabledOpacity }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            Field { text: "#eSeason" }
            NumberField { name: "SeasonInput"; startValue: 1; minValue: 1 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            Field { text: "#eEpisode" }
            NumberField { name: "ChapterInput"; startValue: 1; minValue: 1 }
        }
    }
    Field { text: "#ePriceType" }
    Select {
        name: "PriceDropdown"; Layout.fillWidth: true; opacity: interactable ? 1 : Theme.disabledOpacity
        Attach { type: "Dropdown" }
    }
    // What the form still lacks before it can be saved.
    Caption { name: "MissingText"; active: false; color: Theme.gold; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
}
