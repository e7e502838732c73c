import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's cover, title, summary and id, and its publication.
Panel {

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gapLarge

        Item {
            id: coverBox

            Layout.preferredWidth: 760
            Layout.fillHeight: true
            clip: true

            // The cover keeps its own size, and is shown scaled to fit the box.
            Picture {
                name: "CoverImage"
                x: (coverBox.width - width * scale) / 2
                width: 720
                height: 1080
                transformOrigin: Item.TopLeft
                scale: width > 0 && height > 0 ? Math.min(coverBox.width / width, coverBox.height / height) : 1
            }
        }
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                spacing: Theme.gapSmall

                Glyph { name: "StatusImage"; glyph: "edit"; size: 72; color: Theme.textMuted }
                Title { name: "TitleText"; centered: false; Layout.fillWidth: true }
                Chip { name: "OldBookContainer"; text: "#eOldBookMark"; tone: "ink"; active: false }
            }
            Caption { name: "BookIdText"; centered: false }
            Body { name: "DescriptionText"; centered: false; Layout.fillWidth: true }
            Spacer {}
            HBox {
                name: "ButtonsContainer"
                Layout.fillWidth: true

                ActionButton { name: "EditButton"; labelName: "EditLabel"; text: "#eEdit"; tone: "ink"; glyph: "edit" }
                ActionButton { name: "TagsButton"; text: "#eTags"; tone: "ink"; glyph: "bookmark" }
                ActionButton { name: "AnnouncementButton"; labelName: "AnnouncementLabel"; text: "#announce"; tone: "violet" }
                ActionButton { name: "PublishButton"; labelName: "PublishLabel"; text: "#publish" }
            }
        }
    }
}
