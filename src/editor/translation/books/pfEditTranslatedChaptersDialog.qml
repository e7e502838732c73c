import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The folder whose translated chapters are added to this translated book, or imported over its chapters again.
DialogFrame {
    title: "#translatedChaptersTitle"
    glyph: "globe"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "FolderInput SaveButton"

    Caption { text: "#translatedBookFolder"; centered: false }
    TextField { name: "FolderInput"; placeholder: "#translatedBookFolderPlaceholder"; Layout.fillWidth: true }
    ActionButton { name: "SaveButton"; text: "#translatedChaptersSave"; Layout.topMargin: Theme.gapSmall }
}
