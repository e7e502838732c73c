import QtQuick
import Taleon.Scene

// A frame whose inside is drawn in the window's own pixels, and a later rectangle of the same canvas over its left half.
Node {
    anchors.fill: parent

    Node {
        name: "Frame"
        x: 100
        y: 200
        width: 600
        height: 400

        Node {
            name: "Pixels"
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: "#00ff00" }
            Attach { type: "Canvas"; property bool inPixels: true }
        }
    }
    Rectangle { x: 100; y: 200; width: 300; height: 400; color: "#ff0000" }
}
