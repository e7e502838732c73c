import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's chapters, one row each, with the creation of a chapter and the translation tools above them.
Panel {

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            RowNode {
                name: "pfCreateChapterPanel"
                spacing: Theme.gapSmall

                ActionButton { name: "pfBlueButton"; text: "#eNewChapter"; glyph: "plus"; compact: true }
                ActionButton { name: "pfTranslatedButton"; text: "#eTranslatedChapters"; tone: "ink"; compact: true }
            }
            // Across only: a filler that also grew down would push the rows of chapters away from the buttons.
            Item { Layout.fillWidth: true }
            ActionButton { name: "CleanResults"; text: "#eCleanResults"; tone: "clear"; compact: true; active: false }
            ActionButton { name: "pfCheckButton"; text: "#eCheckChapters"; tone: "ink"; glyph: "check"; compact: true }
            ActionButton { name: "pfCheckStartButton"; text: "#eCheckStart"; glyph: "play"; compact: true; active: false }
            Node {
                name: "BorderLine"
                active: false
                implicitWidth: Theme.line
                implicitHeight: 90

                Divider { anchors.fill: parent }
            }
            ActionButton { name: "pfToTranslateButton"; text: "#eTranslateChapters"; tone: "ink"; glyph: "sparkle"; compact: true; active: false }
            ActionButton { name: "pfToTranslateStartButton"; text: "#eTranslateStart"; glyph: "play"; compact: true; active: false }
        }
        RowNode {
            name: "SelectChapterBlock"
            spacing: Theme.gapSmall
            active: false

            ActionButton { name: "pfSelectAllButton"; text: "#eSelectAll"; tone: "ink"; compact: true }
            ActionButton { name: "pfUnselectAllButton"; text: "#eUnselectAll"; tone: "ink"; compact: true }
            ActionButton { name: "pfSelectCancelButton"; text: "#eCancel"; tone: "clear"; compact: true }
        }
        Node {
            name: "EmptyHint"
            active: false
            implicitHeight: empty.implicitHeight
            Layout.fillWidth: true

            EmptyState { id: empty; labelName: "EmptyHintText"; glyph: "book"; anchors.horizontalCenter: parent.horizontalCenter }
        }
        ScrollList {
            name: "pfVerticalScrollView"
            // The rows go to the list, the only "Content" here.
            contentName: "ChaptersScrollContent"
            listName: "Content"
            spacing: Theme.gapSmall
            maxHeight: 100000
            Layout.fillHeight: true
        }
    }
}
