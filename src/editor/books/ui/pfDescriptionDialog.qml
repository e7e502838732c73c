import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The description of a new chapter.
DialogFrame {
    titleName: "TitleText"
    glyph: "plus"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "PriceDropdown SaveButton"
    frameWidth: 1500

    ChapterFields {}
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall; opacity: interactable ? 1 : Theme.disabledOpacity }
}
