import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The books' ratings by language: previous and current rating and views, each row with its edit button.
DialogFrame {
    id: root

    property real frameHeight: 2000

    title: "#ratingsTitle"
    glyph: "star"
    closeName: "CloseButton"
    // Tab walks the language, the reset and each row's edit button.
    keyControls: "LangTypeDropdown ResetButton Content"
    frameWidth: 3000

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Caption { text: "#ratingsLanguage"; centered: false; Layout.fillWidth: false }
        Select { name: "LangTypeDropdown"; Layout.preferredWidth: 600; Attach { type: "Dropdown" } }
        Item { Layout.fillWidth: true }
        ActionButton { name: "ResetButton"; text: "#ratingsReset"; tone: "ink"; glyph: "replay"; Layout.fillWidth: false; Layout.preferredWidth: implicitWidth }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Caption { text: "#ratingsBook"; centered: false; Layout.fillWidth: true; Layout.leftMargin: Theme.gap }
        Caption { text: "#ratingsPreviousRating"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Caption { text: "#ratingsPreviousViews"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Caption { text: "#ratingsCurrentRating"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Caption { text: "#ratingsCurrentViews"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Item { Layout.preferredWidth: Theme.touch + Theme.gap; Layout.fillWidth: false }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight

        ScrollList { id: list; width: parent.width; contentName: "RatingsScrollContent"; listName: "Content"; maxHeight: Math.max(400, root.frameHeight - 900); spacing: Theme.gapSmall / 2 }
    }
}
