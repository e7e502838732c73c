import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Players' suggested wordings: the filters and the search above, the page's rows, and the pages below.
DialogFrame {
    id: root

    property real frameHeight: 2000

    title: "#suggestEditorDialog"
    titleName: "TitleText"
    glyph: "chat"
    closeName: "CloseButton"
    // Tab walks the filters, the search, each row's buttons and the pages.
    keyControls: "TranslateTypeDropdown TranslateLangDropdown TranslateBookDropdown TranslateEpisodeDropdown SearchButton AllOpenButton ContentItems LeftButton ScrollPage PageInputField RightButton"
    frameWidth: 3000

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Select { name: "TranslateTypeDropdown"; Layout.preferredWidth: 420; Attach { type: "Dropdown" } }
        Select { name: "TranslateLangDropdown"; Layout.preferredWidth: 420; Attach { type: "Dropdown" } }
        Select { name: "TranslateBookDropdown"; Layout.preferredWidth: 700; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        Select { name: "TranslateEpisodeDropdown"; Layout.preferredWidth: 300; Attach { type: "Dropdown" } }
        ActionButton { name: "SearchButton"; text: "#suggestSearch"; glyph: "search"; compact: true }
        Node {
            name: "IconLoad"
            implicitWidth: 180
            implicitHeight: Theme.touch

            Spinner { anchors.centerIn: parent; size: 90 }
        }
        ActionButton { name: "AllOpenButton"; text: "#suggestOpenAll"; tone: "ink"; glyph: "chevronDown"; compact: true }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight

        ScrollList { id: list; name: "SuggestScroller"; width: parent.width; contentName: "SuggestScrollContent"; listName: "ContentItems"; maxHeight: Math.max(400, root.frameHeight - 900); spacing: Theme.gapSmall / 2 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        IconButton { name: "LeftButton"; glyph: "chevronLeft"; tone: "ink" }
        TapArea {
            name: "ScrollPage"
            implicitWidth: Math.max(260, pageText.implicitWidth + 2 * Theme.gap)
            implicitHeight: Theme.touch

            CardPlate { sunken: true }
            Body { id: pageText; name: "ScrollPageText"; anchors.centerIn: parent }
        }
        TextField {
            name: "PageInputField"
            placeholder: "#suggestPagePlaceholder"
            Layout.fillWidth: false
            Layout.preferredWidth: 260
            input.inputMethodHints: Qt.ImhFormattedNumbersOnly
            input.validator: IntValidator {}
            Attach { type: "TextInput" }
        }
        IconButton { name: "RightButton"; glyph: "chevronRight"; tone: "ink" }
    }
}
