import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The script's choices, backgrounds and labels, with the button that reads the text again. Its title and rows stand
// where the other lists have theirs, and the button where they have their close icon.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { text: "#navigateTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        ScrollList { name: "NavigateScroller"; listName: "NavigateContent"; spacing: Theme.gapSmall / 2; maxHeight: 100000; Layout.fillHeight: true }
    }
    IconButton {
        name: "NavigateUpdate"
        glyph: "replay"
        size: 80
        anchors { top: parent.top; right: parent.right; margins: -Theme.gapSmall / 2 }
    }
}
