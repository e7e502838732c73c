import QtQuick
import Taleon.Scene
import Taleon.Kit

// A rounded, cropped picture over a placeholder that shows until its sprite arrives.
Picture {
    id: root

    property string placeholderGlyph: "book"

    radius: Theme.radiusSmall
    fillMode: Image.PreserveAspectCrop
    implicitWidth: 300
    implicitHeight: 450

    CardPlate {
        z: -1
        visible: !root.hasSprite
        radius: root.radius

        Glyph { anchors.centerIn: parent; glyph: root.placeholderGlyph; size: 96; weight: 1.2; color: Theme.outline }
    }
}
