import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One chapter of a book: number, title, season and whether it is published, with the ways to work on it.
Node {
    implicitHeight: 150
    showsHandCursor: true
    Layout.fillWidth: true

    Picture { name: "ImagePanel"; anchors.fill: parent; color: "#ffffff"; opacity: 0.06 }
    CardPlate { z: -1 }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Node {
            name: "SelectCheckBlock"
            active: false
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch

            CheckBox { name: "SelectCheckToggle"; anchors.fill: parent }
        }
        // One width for every number, so that the titles line up whatever its digits.
        Strong { name: "IndexText"; font.pixelSize: Theme.fontHeading; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: false; Layout.preferredWidth: 110; Layout.maximumWidth: 110 }
        Glyph { name: "StatusImage"; glyph: "edit"; size: 64; color: Theme.textMuted }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            Heading { name: "TitleText"; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            Caption { name: "SeasonText"; centered: false }
        }
        RowNode {
            name: "ResultCheckBlock"
            spacing: Theme.gapSmall
            active: false

            Chip { name: "Error"; labelName: "ErrorCount"; glyph: "warning"; tone: "danger"; active: false }
            Chip { name: "Warning"; labelName: "WarningCount"; glyph: "info"; tone: "gold"; active: false }
            Chip { name: "LongText"; labelName: "LongTextCount"; glyph: "chat"; tone: "ink"; active: false }
            IconButton { name: "TranslateLog"; glyph: "copy"; size: 90; active: false }
        }
        ActionButton { name: "EditorButton"; text: "#eOpenEditor"; glyph: "edit"; compact: true; Layout.fillWidth: false }
        ActionButton { name: "DescriptionButton"; text: "#eChapterDescription"; tone: "ink"; compact: true; Layout.fillWidth: false }
        ActionButton { name: "VersionsButton"; text: "#eVersions"; tone: "ink"; glyph: "clock"; compact: true; Layout.fillWidth: false }
    }
}
