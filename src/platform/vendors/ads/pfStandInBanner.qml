import QtQuick
import Taleon.Scene

Node {
    id: root

    property bool atTop
    property color background: "black"
    // In the device's language.
    property string text

    Attach { type: "Canvas"; property int order: 4900 }
    Attach { type: "CanvasScaler" }

    Rectangle { y: banner.y; width: parent.width; height: banner.height; color: root.background }
    Node {
        id: banner

        name: "Banner"
        x: (root.width - width) / 2
        y: root.atTop ? 0 : root.height - height
        width: 960; height: 150
        blocksInput: true

        Rectangle { anchors.fill: parent; color: "#FFD84D" }
        Label { anchors.centerIn: parent; text: root.text; color: "#2B2300"; font.pixelSize: 40; font.bold: true }
    }
}
