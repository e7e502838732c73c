import QtQuick
import Taleon.Scene
import Taleon.Kit

TapArea {
    id: root

    // It has a price, whether or not that was paid.
    property bool premium

    implicitWidth: 266
    implicitHeight: 350

    Plate {
        anchors.margins: 8
        radius: Theme.radius - 6
        topColor: root.premium ? Theme.goldLight : "#6573B8"
        bottomColor: root.premium ? Theme.goldDark : Theme.raised
        edgeColor: root.premium ? Theme.goldLight : Theme.tones.ink.edge
    }
    Glow { anchors.centerIn: parent; width: 250; color: Theme.text; strength: 0.35 }
    Picture { name: "Preview"; anchors { fill: parent; margins: 11 } radius: Theme.radius - 9; fillMode: Image.PreserveAspectCrop }
    Node {
        name: "Stroke"; active: false; anchors.fill: parent

        Plate { tone: "clear"; edgeColor: Theme.text; edgeWidth: 6; radius: Theme.radius + 2 }
    }
    DoneMark { name: "UsedIcon"; active: false; size: 58; anchors { right: parent.right; bottom: parent.bottom; margins: 22 } }
    Node {
        name: "ForSaleIcon"; active: false; width: 68; height: 68
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }

        Plate { tone: "rose"; radius: width / 2 }
        Emblem { anchors.centerIn: parent; emblem: "diamond"; size: 48 }
    }
}
