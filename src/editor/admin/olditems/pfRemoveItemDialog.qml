import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// An old item's id, the books whose casts still carry it, and the removal from the ticked ones.
DialogFrame {
    title: "#removeItemTitle"
    glyph: "trash"
    closeName: "CloseButton"
    submitName: "SearchButton"
    keyControls: "ItemTextInput SearchButton AllButton NullButton Content RemoveButton"
    frameWidth: 1600

    Caption { text: "#removeItemId"; centered: false }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TextField { name: "ItemTextInput"; placeholder: "#removeItemId"; Layout.fillWidth: true; Attach { type: "TextInput" } }
        ActionButton { name: "SearchButton"; text: "#removeItemSearch"; tone: "ink"; glyph: "search"; Layout.fillWidth: false }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ActionButton { name: "AllButton"; text: "#removeItemAll"; tone: "ink"; glyph: "check"; compact: true; Layout.fillWidth: false }
        ActionButton { name: "NullButton"; text: "#removeItemNone"; tone: "ink"; glyph: "close"; compact: true; Layout.fillWidth: false }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight

        ScrollList { id: list; width: parent.width; contentName: "BooksScrollContent"; listName: "Content"; maxHeight: 1000; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "RemoveButton"; text: "#removeItemRemove"; glyph: "trash"; Layout.topMargin: Theme.gapSmall }
}
