import QtQuick
import Taleon.Scene
import Taleon.Kit

// A plate whose middle something covers, at a size and place that are not whole units or pixels.
Node {
    id: root

    property real frame: 0
    property real slicedFrom: 1e12
    property string tone: "ink"

    width: 1080
    height: 1200

    Rectangle { anchors.fill: parent; color: "black" }
    Node {
        name: "Holder"
        x: 100.4
        y: 150.6
        width: 700.3
        height: 500.7

        Plate { tone: root.tone; radius: Theme.radius; frame: root.frame; slicedFrom: root.slicedFrom }
    }
}
