import QtQuick
import Taleon.Scene
import Taleon.Kit

// The middle of the chapter editor: the code page on a framed plate. Its right edge moves with the right panel.
Node {
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    // Left 750, right 1037.5, bottom 25 and top 285 units: below the top bar and the toolbar, between the left and
    // the right panel.
    sizeDelta: Qt.point(-1787.5, -310)
    anchoredPosition: Qt.point(-143.75, -130)

    // Once the page shows, it covers the plate but for its edge, and a little more, so that the page's own edge
    // still lies on the plate.
    Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall; frame: codePanel.pageShown ? 12 : 0 }
    Node {
        id: codePanel
        name: "CodePanel"
        // Set by the code panel while its page is loaded and draws its opaque background.
        property bool pageShown: false
        anchors { fill: parent; margins: 8 }

        Node { name: "BrowserContainer"; anchors.fill: parent; clip: true }
    }
}
