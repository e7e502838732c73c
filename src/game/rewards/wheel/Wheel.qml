import QtQuick
import Taleon.Scene
import Taleon.Kit

// A wheel on its stand, with running lights and a pointer that the pegs knock aside. Code turns the node `discName`.
Node {
    id: root

    property alias discName: disc.name
    property alias face: face.source
    property alias emblem: hub.emblem
    property color light
    property bool spinning

    width: 940
    height: width

    Glow { anchors.centerIn: parent; width: 1500; color: root.light; strength: 0.7 }
    Rays { anchors.centerIn: parent; width: 1560; turning: false }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 830; source: "txWheelStand" }
    Node {
        id: disc

        anchors.centerIn: parent
        width: 800
        height: width

        Picture { id: face; z: -1; anchors.fill: parent; rotation: 22.5 }
    }
    Picture { anchors.fill: parent; source: "txWheelRim" }
    Picture {
        id: lights

        anchors.fill: parent
        source: "txWheelLights"

        Timer {
            interval: root.spinning ? 140 : 700
            running: root.visible
            repeat: true
            onTriggered: lights.rotation = 15 - lights.rotation
        }
    }
    Emblem { id: hub; anchors.centerIn: parent; size: 108 }
    Item {
        // Degrees until the next peg passes.
        readonly property real gap: (disc.rotation % 45 + 45) % 45

        x: root.width / 2
        y: -6
        rotation: root.spinning && gap < 7 ? (7 - gap) * 2.6 : 0

        Picture { x: -65; y: -58; source: "txWheelArrow" }
    }
}
