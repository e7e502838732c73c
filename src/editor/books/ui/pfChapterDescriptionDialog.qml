import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A chapter's description, and its publication and deletion.
DialogFrame {
    title: "#eChapterDescription"
    glyph: "edit"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "PriceDropdown DeleteButton PublishButton SaveButton"
    frameWidth: 1500

    ChapterFields {}
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "DeleteButton"; labelName: "DeleteLabel"; text: "#eDelete"; tone: "danger"; glyph: "trash" }
        ActionButton { name: "PublishButton"; labelName: "PublishLabel"; text: "#openAccess"; tone: "ink" }
        ActionButton { name: "SaveButton"; text: "#eSave"; opacity: interactable ? 1 : Theme.disabledOpacity }
    }
}
