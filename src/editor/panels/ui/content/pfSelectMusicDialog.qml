import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Picks one sound: the filter bar above a list of clips to listen to.
DialogFrame {
    titleName: "TitleText"
    glyph: "music"
    closeName: "CloseButton"
    frameWidth: 3000

    VBox { name: "TagsContainer"; Layout.fillWidth: true }
    ScrollList { name: "MusicScroller"; contentName: "MusicScrollContent"; listName: "Content"; maxHeight: 1300; spacing: Theme.gapSmall / 2 }
}
