import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A news item's form: when it shows, its banner, title and text on the left, the readers it is for on the right.
DialogFrame {
    title: "#newsCreate"
    titleName: "TitleText"
    glyph: "news"
    closeName: "CloseButton"
    submitName: "ConfirmButton"
    keyControls: "CurrentTimeToggle ShowTimeInput BannerNameInput TitleInput DescriptionInput ConditionTypeDropdown OperatorsDropdown ConditionValueInput CreateConditionButton ConfirmButton"
    frameWidth: 2800

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Caption { text: "#newsShowTime"; centered: false }
            CheckBox { name: "CurrentTimeToggle"; text: "#newsCurrentTime" }
            TextField { name: "ShowTimeInput"; placeholder: "#timeFormatHint" }
            Caption { text: "#newsBanner"; centered: false }
            RowLayout {
                Layout.fillWidth: true
                TextField { name: "BannerNameInput"; placeholder: "#newsBanner"; Layout.fillWidth: true }
                IconButton { name: "SearchButton"; glyph: "library"; size: 110; Attach { type: "ToolHint"; property string text: "#newsBannerPick" } }
            }
            Caption { text: "#newsTitle"; centered: false }
            TextField { name: "TitleInput"; placeholder: "#newsTitle" }
            Caption { text: "#newsText"; centered: false }
            SpriteTextField { name: "DescriptionInput"; lines: 4; placeholder: "#newsText"; tabsAsText: false; Attach { type: "SmilePanel" } }
        }
        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            SectionHeader { title: "#newsConditions" }
            RowLayout {
                Layout.fillWidth: true
                Select { name: "ConditionTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
                Select { name: "OperatorsDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            }
            RowLayout {
                Layout.fillWidth: true
                TextField { name: "ConditionValueInput"; placeholder: "#newsConditionValue"; Layout.fillWidth: true }
                IconButton { name: "CreateConditionButton"; glyph: "plus"; size: 110 }
            }
            Node {
                Layout.fillWidth: true
                implicitHeight: conditionList.implicitHeight

                ScrollList { id: conditionList; width: parent.width; contentName: "ConditionsScroll"; listName: "ConditionsItemContent"; maxHeight: 800; spacing: Theme.gapSmall / 2 }
            }
        }
    }
    ActionButton { name: "ConfirmButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}
