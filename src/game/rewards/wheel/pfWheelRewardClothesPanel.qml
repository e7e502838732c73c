import QtQuick
import Taleon.Scene
import Taleon.Kit

Node {
    Node {
        name: "ActorContainer"
        anchors.centerIn: parent
        width: 520
        height: 740

        Plate { radius: Theme.radiusLarge; topColor: Theme.violet; bottomColor: Theme.roseDark; edgeWidth: 0 }
        Glow { anchors.centerIn: parent; width: 520; color: Theme.goldLight }
        Picture { name: "ActorSprite"; anchors.fill: parent; radius: Theme.radiusLarge; fillMode: Image.PreserveAspectCrop; verticalFocus: 0.4 }
        Plate { radius: Theme.radiusLarge; tone: "clear"; edgeColor: Theme.goldLight; edgeWidth: 5 }
    }
}
