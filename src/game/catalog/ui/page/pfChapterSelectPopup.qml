import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

// A poster: the title in the cover's sky, the faces left free, and everything to read or tap in the dark at its foot.
DialogRoot {
    id: root

    startScale: 1.04
    blocksInput: true

    Rectangle { anchors.fill: parent; color: Theme.night }
    Picture { name: "CoverImage"; sizeDelta: Qt.point(1152, 2048); fillMode: Image.PreserveAspectCrop }
    Shade { anchors { left: parent.left; right: parent.right; top: parent.top } height: 520; topOpacity: 0.6; bottomOpacity: 0 }
    Shade { anchors { left: parent.left; right: parent.right; bottom: foot.top } height: 230; bottomOpacity: 0.86 }
    Shade { id: foot; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: details.height - 10; topOpacity: 0.86; bottomOpacity: 1 }

    Node {
        anchors.fill: parent

        Picture {
            name: "StoryLogo"
            anchors { top: parent.top; topMargin: 90; horizontalCenter: parent.horizontalCenter }
            width: 780; height: 312; fillMode: Image.PreserveAspectFit

            Title { name: "StoryName"; anchors.fill: parent; font.pixelSize: Theme.fontDisplay }
        }
        IconButton { name: "CloseButton"; glyph: "back"; anchors { top: parent.top; left: parent.left; margins: Theme.gap } }
        ColumnLayout {
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }

            IconButton {
                name: "FavoriteButton"

                Node { name: "NormalFavouriteIcon"; anchors.fill: parent; Glyph { anchors.centerIn: parent; glyph: "heart"; size: 54; weight: 2.1; color: Theme.text } }
                Emblem { name: "SelectFavouriteIcon"; anchors.centerIn: parent; emblem: "heart"; size: 66 }
            }
        }
        VBox {
            id: details

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            padding: Theme.gapLarge
            spacing: 18

            HBox { name: "TagsContainer"; centered: true; spacing: 20 }
            Title { name: "EpisodeTitle"; color: Theme.text; font.pixelSize: Theme.fontHeading + 8; maximumLineCount: 2; elide: Text.ElideRight }
            Body { name: "EpisodeDescription"; color: Theme.textMuted; font.pixelSize: Theme.fontSmall + 4; maximumLineCount: 5; elide: Text.ElideRight }
            HBox {
                centered: true
                Layout.topMargin: 6

                Chip { glyph: "book"; labelName: "EpisodeNumber"; tone: "glass"; fontSize: Theme.fontTiny + 3 }
                Chip { name: "BonusEpisodeDescription"; text: "#bonusEpisode"; glyph: "sparkle"; tone: "rose"; fontSize: Theme.fontTiny + 3 }
                HBox { name: "StoryPropertiesContainer"; centered: true; active: false }
            }
            HBox {
                name: "BottomButtonContainer"
                spacing: 24
                Layout.topMargin: 18

                IconButton { name: "pfWardrobeButton"; glyph: "hanger"; tone: "ink"; size: Theme.buttonHeight; active: false }
                ActionButton {
                    name: "pfStartBookButton"; labelName: "StartBookText"; glyph: "play"

                    ChapterPrice { keyName: "StartBookKeyIcon"; diamondName: "StartBookDiamondIcon" }
                }
                ActionButton { name: "pfStartBookDailyPassButton"; text: "#startRead"; tone: "violet"; emblem: "dailyPass"; active: false }
                StatusPlate { name: "EpisodesRead"; labelName: "EpisodesReadText"; glyph: "check" }
            }
            StatusPlate { name: "ComingSoonContainer"; labelName: "ComingSoonText"; text: "#comingSoon"; glyph: "clock"; Layout.topMargin: 18 }
        }
    }
    Panel { name: "InventoryBackgroundContainer" }
    Panel { name: "InventoryContainer" }
}
