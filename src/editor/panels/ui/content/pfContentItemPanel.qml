import QtQuick
import Taleon.Scene
import Taleon.Kit

// One tile of a picker; code puts the item's preview inside.
TapArea {
    id: root

    // The preview's size, which code writes once it is there.
    property real tileWidth: 240
    property real tileHeight: 240

    implicitWidth: tileWidth
    implicitHeight: tileHeight
    // The keys' ring follows the tile's rounded corners.
    drawsOwnRing: true

    FocusRing { visible: root.keyFocus; spread: 6; radius: Theme.radiusSmall + spread }
}
