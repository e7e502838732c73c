import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Taleon.Scene
import Taleon.Kit

// The emoji picker of a text input: a small button at the input's top right, and under the input (above it where the
// window has no room below) a panel of one emoji group at a time, chosen in the drop-down.
Node {
    id: root

    width: parent ? parent.width : 800
    height: parent ? parent.height : 100
    // Above the input's own text, which would take the button's clicks.
    z: 2

    IconButton {
        name: "CallButton"
        glyph: "sparkle"; size: 80; tone: "ink"
        active: false
        anchors { right: parent.right; top: parent.top; margins: 8 }
    }
    Node {
        id: panel

        property bool above: false

        name: "Panel"
        active: false
        y: above ? -height - 8 : root.height + 8
        width: Math.max(root.width, 1000)
        height: 620

        onActiveChanged: {
            if (!active || !root.Window.window)
                return;
            const bottom = root.mapToItem(null, 0, root.height + 8 + height).y;
            const top = root.mapToItem(null, 0, -8 - height).y;
            above = bottom > root.Window.height && top >= 0;
        }

        Attach { type: "Canvas"; property int order: 8000 }
        CardPlate { highlighted: true; z: -1 }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Select { name: "CategoryDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: list.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                Body { id: list; name: "SmilesList"; width: parent.width; centered: false; font.pixelSize: 64; lineHeight: 1.0 }
            }
        }
    }
}
