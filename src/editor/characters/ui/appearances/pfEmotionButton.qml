import QtQuick
import Taleon.Scene
import Taleon.Kit

// One emotion, by its smiley, with its name in a hint.
TapArea {
    id: root

    implicitWidth: 64
    implicitHeight: 100

    Plate { radius: Theme.radiusSmall; tone: root.hovered ? "glass" : "ink"; edgeWidth: 0 }
    Node {
        name: "Stroke"; active: false; anchors.fill: parent

        Plate { tone: "clear"; radius: Theme.radiusSmall; edgeColor: Theme.gold; edgeWidth: 5; topColor: "transparent"; bottomColor: "transparent" }
    }
    Strong { name: "Text"; anchors.centerIn: parent; font.pixelSize: Theme.fontSmall; color: Theme.text }
    // The row stands at the bottom of the preview, so the hint goes over the button.
    Attach { type: "ToolHint"; property string text: ""; property bool above: true }
}
