import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One suggestion: status, player, version, book, chapter and step on one line, and below it, when open, the line's
// text and the player's wording with their copy buttons and the four status buttons.
// The fields beside the book keep their widths, so that their columns line up from row to row.
Node {
    implicitHeight: column.implicitHeight + 2 * Theme.gapSmall
    Layout.fillWidth: true

    CardPlate { anchors.fill: parent; z: -1 }
    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Node {
                implicitWidth: 320
                implicitHeight: 90

                Picture { name: "TypeImage"; anchors.fill: parent; radius: 45; color: "#ffffff" }
                Strong { name: "TypeListText"; anchors.centerIn: parent; color: Theme.textDark }
            }
            Caption { text: "#suggestPlayer"; centered: false; Layout.fillWidth: false }
            Body { name: "IdListText"; centered: false; Layout.preferredWidth: 220; Layout.fillWidth: false }
            Caption { text: "#suggestVersion"; centered: false; Layout.fillWidth: false }
            Body { name: "VersionListText"; centered: false; Layout.preferredWidth: 200; Layout.fillWidth: false }
            Body { name: "BookListText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
            Caption { text: "#suggestChapter"; centered: false; Layout.fillWidth: false }
            Body { name: "EpisodeListText"; centered: false; Layout.preferredWidth: 100; Layout.fillWidth: false }
            Caption { text: "#suggestStep"; centered: false; Layout.fillWidth: false }
            Body { name: "LineListText"; centered: false; Layout.preferredWidth: 140; Layout.fillWidth: false }
            TapArea {
                name: "DropdownButton"
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch

                Node {
                    name: "DropdownImage"
                    anchors.centerIn: parent
                    width: 60
                    height: 60

                    Glyph { anchors.centerIn: parent; glyph: "chevronDown"; size: 60; color: Theme.gold }
                }
            }
        }
        ColumnNode {
            name: "DescriptionTranslation"
            active: false
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption { text: "#suggestOriginal"; centered: false; Layout.preferredWidth: 360; Layout.fillWidth: false }
                Body { name: "SourceText"; centered: false; wrapMode: Text.Wrap; Layout.fillWidth: true }
                IconButton { name: "ReadOriginal"; glyph: "eye"; size: 90; tone: "ink" }
                IconButton { name: "CopyOriginal"; glyph: "copy"; size: 90; tone: "ink" }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption { text: "#suggestWording"; centered: false; Layout.preferredWidth: 360; Layout.fillWidth: false }
                Body { name: "CommentPlayerText"; centered: false; wrapMode: Text.Wrap; Layout.fillWidth: true }
                IconButton { name: "ReadSuggest"; glyph: "eye"; size: 90; tone: "ink" }
                IconButton { name: "CopySuggest"; glyph: "copy"; size: 90; tone: "ink" }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignRight

                ActionButton { name: "ActualButton"; labelName: "ActualText"; tone: "danger"; compact: true }
                ActionButton { name: "DublicateButton"; labelName: "DublicateText"; tone: "ink"; compact: true }
                ActionButton { name: "FixedButton"; labelName: "FixedText"; tone: "ink"; compact: true }
                ActionButton { name: "SkipButton"; labelName: "SkipText"; tone: "clear"; compact: true }
            }
        }
    }
}
