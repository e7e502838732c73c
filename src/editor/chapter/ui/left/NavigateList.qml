import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The script's choices, backgrounds and labels, with the button that reads the text again. Its title and rows stand
// where the other lists have theirs, and the button where they have their close icon. Code makes only the rows near
// the view, and places them.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { text: "#navigateTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        ScrollView {
            id: scroller
            name: "NavigateScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            data: [
                // A row of the long chapters' lists costs tens of kilobytes; three screens of them ahead cost megabytes.
                Attach { type: "RecyclingList"; property real preparedViewports: 1 },
                Rectangle {
                    x: scroller.width - width
                    y: scroller.flickable.visibleArea.yPosition * scroller.height
                    width: 6
                    height: scroller.flickable.visibleArea.heightRatio * scroller.height
                    color: Theme.alpha(Theme.textMuted, 0.45)
                    visible: scroller.flickable.moving && height < scroller.height
                }
            ]
        }
    }
    IconButton {
        name: "NavigateUpdate"
        glyph: "replay"
        size: 80
        anchors { top: parent.top; right: parent.right; margins: -Theme.gapSmall / 2 }
    }
}
