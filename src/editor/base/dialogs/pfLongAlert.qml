import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Shown in the screen, not by the dialog manager: it covers what is below and goes without an animation.
Panel {
    blocksInput: true

    Fog {}
    Node {
        anchors.centerIn: parent
        width: Theme.dialogWidth * 1.6
        height: column.implicitHeight + 2 * Theme.gapLarge
        blocksInput: true

        Plate { radius: Theme.radiusLarge; topColor: Theme.raised; bottomColor: Theme.ink; edgeColor: Theme.gold }
        IconButton { name: "CloseButton"; glyph: "close"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } }
        VBox {
            id: column

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
            spacing: Theme.gap

            ScrollList {
                maxHeight: 1100
                Layout.fillWidth: true

                Body { name: "MessageText"; centered: false; Layout.fillWidth: true }
            }
            // Its one button, which Return presses.
            ActionButton { name: "OkButton"; text: "#ok"; keyFocus: true }
        }
    }
}
