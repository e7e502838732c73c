import QtQuick
import Taleon.Scene
import Taleon.Kit

// A property or an actor on a card. `fate` runs from 0 to 1 as it prevails, and to -1 as it falls short.
Node {
    id: root

    property string caption
    property real fate
    readonly property real glory: Math.max(fate, 0)
    readonly property real defeat: Math.max(-fate, 0)

    width: 440
    height: 600
    scale: 1 + 0.28 * glory - 0.16 * defeat

    Rays { anchors.centerIn: parent; width: 1150; opacity: root.glory; visible: opacity > 0 }
    Glow { anchors.centerIn: parent; width: 1000; opacity: root.glory }
    Plate { radius: Theme.radiusSmall; topColor: Theme.outline; bottomColor: Theme.ink; edgeWidth: 0 }
    Item {
        anchors { fill: parent; margins: 8; bottomMargin: 120 }
        clip: true

        Glow { anchors.centerIn: parent; width: 560; color: Theme.sky; strength: 0.3 }
        Emblem { name: "PropertyIcon"; anchors.centerIn: parent; emblem: "star"; size: 300 }
        // A figure's middle, far enough below the card for its head to be on it.
        Node { name: "AvatarContainer"; sizeDelta: Qt.point(0, 0); anchoredPosition: Qt.point(-18, -270); scale: 0.62 }
    }
    Rectangle { x: 8; y: root.height - 120; width: root.width - 16; height: Theme.line; color: Theme.gold }
    Heading {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: 96
        centered: true
        translated: false
        text: root.caption
        color: Theme.goldLight
        fontSizeMode: Text.Fit
    }
    Plate { radius: Theme.radiusSmall; tone: "clear"; edgeWidth: 8; edgeColor: Theme.gold }
    Plate { radius: Theme.radiusSmall; topColor: Theme.night; bottomColor: Theme.night; edgeWidth: 0; opacity: 0.62 * root.defeat }
}
