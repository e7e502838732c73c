import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's tags: add, delete, then save the whole list.
DialogFrame {
    title: "#eTagsTitle"
    glyph: "bookmark"
    closeName: "CloseButton"
    submitName: "TagsAddButton"
    keyControls: "TagInput TagsAddButton TagsContent SaveButton"
    frameWidth: 1300

    RowLayout {
        spacing: Theme.gapSmall
        // A role that may only read the tags has no field to type one: the row goes with it.
        visible: tagInput.active
        Layout.fillWidth: true

        TextField { id: tagInput; name: "TagInput"; placeholder: "#eNewTag" }
        ActionButton { name: "TagsAddButton"; text: "#eAdd"; tone: "ink"; glyph: "plus"; Layout.fillWidth: false }
    }
    ScrollList { listName: "TagsContent"; maxHeight: 900; spacing: Theme.gapSmall / 2 }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}
