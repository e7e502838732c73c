import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Every news item of the game, newest last, with a button for a new one. A window of the book screen.
DialogFrame {
    title: "#news"
    glyph: "news"
    closeName: "CloseButton"
    frameWidth: 3000

    Node {
        Layout.fillWidth: true
        implicitHeight: newsList.implicitHeight

        ScrollList { id: newsList; width: parent.width; contentName: "ScrollContent"; listName: "Content"; maxHeight: 1500; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "CreateButton"; text: "#createNews"; glyph: "plus"; Layout.topMargin: Theme.gapSmall }
}
